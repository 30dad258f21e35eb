#pragma once

#include "core/shell/exit_code_page.h"
#include "engine/widgets/picture.h"
#include "events/banners/older/banner_carousel.h"
#include "events/hub/older/activity_tile.h"
#include "events/tickers/ticker_builder.h"

/// One of the two drawers at the foot of the older event page: a handle that opens it, and one that closes
/// it.
class EventDrawer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GraphicWidget, image)
    SCENE_REF(TextWidget, name)
    SCENE_REF(ButtonWidget, onbutt)
    SCENE_REF(ButtonWidget, bhackbutt)

public:
    void setOpen(bool open) const;
    void paint(const QColor& ground, const QColor& ink) const;
    void setLocked(bool locked) const;
};

/// The older page of a celebrity's event: header, ticker, banners, three tabs and a tile for each task.
class CCelebrityActivityPage : public ExitCodePage {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(TextWidget, m_celebrity_name)
    SCENE_REF(TextWidget, m_reward_discription)
    SCENE_REF(TextWidget, m_reward_value)
    SCENE_REF(TextWidget, m_reward_name)
    SCENE_REF(TextWidget, m_starttime)
    SCENE_REF(TextWidget, m_endtime)
    SCENE_REF(Picture, m_celebrity_image)
    SCENE_REF(Picture, m_caps_image)
    SCENE_REF(Picture, m_Celb_Background)
    SCENE_REF(UI_Celb_InfinityScrollScript, infinitescrollscript)
    SCENE_REF(UI_TickerScrollInfinityScript, tickerscrollscript)
    /// These take the theme colour.
    SCENE_LIST(GraphicWidget, m_lstofImages)
    SCENE_REF(GraphicWidget, maskimage)

    SCENE_REF(QQmlComponent, tileTemplate)
    SCENE_REF(QQuickItem, m_ActivityPanelParent)
    SCENE_VALUE(QColor, BaseTab1, Qt::white)
    SCENE_VALUE(QColor, BaseTab2, Qt::white)
    SCENE_VALUE(QColor, BaseTab3, Qt::white)
    BOUND_PROPERTY(bool, hasTiles, setHasTiles, false)

    SCENE_REF(QQuickItem, TaskObj)
    SCENE_REF(QQuickItem, JackpotObj)
    SCENE_REF(QQuickItem, LeaderboardObj)
    SCENE_REF(ButtonWidget, taskbutt)
    SCENE_REF(ButtonWidget, jackpot_butt)
    SCENE_REF(ButtonWidget, lb_butt)
    /// Apart from the page's own, so that a tab's clip cannot cut its entry or exit short.
    SCENE_REF(Animator, tabAnimator)

    SCENE_REF(EventDrawer, taskDrawer)
    SCENE_REF(EventDrawer, boardDrawer)

public:
    // The page (event_page.cpp)
    void Init() override;
    void DeInit() override;
    void EntryAnimationOver() override;
    void ExitAnimationOver() override;
    Q_INVOKABLE void OnMenuclick() const;
    Q_INVOKABLE void OnVideoRewardclick() const;
    /// Back to the racing lobby.
    Q_INVOKABLE void BackClick() const;

    // Tabs and drawers (event_page_tabs.cpp)
    Q_INVOKABLE void OnNewTaskClick() { selectTab(Task); }
    Q_INVOKABLE void OnNewJackpotClick() { selectTab(Jackpot); }
    Q_INVOKABLE void OnNewLeaderboardClick() { selectTab(Leaderboard); }
    Q_INVOKABLE void OnTaskClick();
    Q_INVOKABLE void OnTaskcloseClick();
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): this opens the drawer; OnLeaderboardClick is the tab.
    Q_INVOKABLE void OnLeaderBoardClick();
    Q_INVOKABLE void OnLeaderBoardcloseClick();

protected:
    void OnGameUpdate(float dt) override;

private:
    enum Tab { Task, Jackpot, Leaderboard };

    void showHeader(const CCelebrity& celebrity);
    void Make_element();
    /// Hides the page, and shows it again when the press led nowhere.
    void afterexitanimation();
    activityScript* addTile(const CTask& task, TaskRoute::Kind kind);

    void selectTab(Tab tab);
    /// Plays the clip, and the selected tab's body follows after a moment.
    void handleChangeActivityTab(const QString& clip);
    void showSelectedTab() const;
    void Reset_parameterfortask_LB();
    void openTaskDrawer();
    void lockDrawers(bool locked);
    void animateActivityTasks() const;
    void animateActivitytaskExit() const;

    QList<activityScript*> tiles_;
    QColor Celb_refcolor;
    int tabcount = 0;
    Tab selected_ = Jackpot;
    std::optional<float> nextTabAnimationTimer;
    std::optional<float> interactabletimer;
    bool Taskclick = false;
    bool leaderboardclick = false;
};
