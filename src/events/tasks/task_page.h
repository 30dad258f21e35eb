#pragma once

#include "core/shell/exit_code_page.h"

class CCelebrityManager;

/// A page on the way to a task. It records the tab presses that lead away from it.
class TaskPage : public ExitCodePage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TaskPage(CAnalyticManager::pageIds reportedAs) : reportedAs_(reportedAs) {}

    void OnHomeClick() override { pressTab(ExitHome); }
    void OnProfileClick() override { pressTab(ExitProfile); }
    void OnLeaderboardClick() override { pressTab(ExitLeaderboard); }
    Q_INVOKABLE void OnMenuClick();

    void DeInit() override;

protected:
    /// Where a tab's press leads; by default through the exit clip.
    virtual void leaveByTab(ExitCode tab) { exitWith(tab); }
    CCelebrityManager& store() const;

private:
    void pressTab(ExitCode tab);

    CAnalyticManager::pageIds reportedAs_;
};
