#pragma once

#include "engine/widgets/scrolling.h"
#include "events/checkin/checkin_card.h"
#include "events/tasks/task_page.h"

#include <QQmlComponent>

/// The selected celebrity's check-in tasks, built anew at each showing.
class preCheckinScript : public TaskPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreCheckinScript)
    SCENE_REF(QQmlComponent, checkInElementObj)
    SCENE_REF(QQuickItem, checkInElementScrollPar)
    SCENE_REF(ScrollWidget, scrollView)
    SCENE_REF(QQuickItem, emptyNotice)
    /// Recoloured in the alternative colour scheme.
    SCENE_LIST(GraphicWidget, m_lstofImages)

public:
    preCheckinScript() : TaskPage(CAnalyticManager::MAP_LIST_PAGE) {}

    /// Selects the task and opens the map, by way of the permission page if need be.
    void handleCheckIn(int id);
    /// Opens the map at once.
    void handleMe() const;
    Q_INVOKABLE void handleClose() { exitWith(ExitHome); }
    void refreshIcons();

    void Init() override;
    void DeInit() override;
    void EntryAnimationOver() override;
    void ExitAnimationOver() override;

protected:
    void leaveByTab(ExitCode tab) override;
    void OnGameUpdate(float dt) override;

private:
    static constexpr int ExitToMap = 12;

    void makeCheckinElements();
    /// Marks the cards of the tasks that the profile has done.
    void checkCompletedTasks() const;
    void animateCheckInTasksEntry();

    QList<checkinElement*> listOfMapElements;
    bool triggeranim = false;
    float acceptTimer = 0;
    bool askingForLocation_ = false;
};
