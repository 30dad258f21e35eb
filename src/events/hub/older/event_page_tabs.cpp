/*
 * Switches the older event page between its three tabs and works the two drawers at its foot. A
 * tab change plays the old tab's exit clip and starts a timer; when OnGameUpdate sees it run out,
 * the new body appears with its entry clip. The drawer handlers share the flags Taskclick and
 * leaderboardclick, and each of them locks the handles until a second timer frees them. Either
 * timer is empty while nothing is pending.
 */
#include "events/hub/older/event_page.h"

#include "backend/game_services/play_games_script.h"
#include "core/log/colour_log.h"

namespace {

constexpr float tabSwitchSeconds = 0.3F;
constexpr float drawerLockSeconds = 0.8F;
constexpr float tileStagger = 0.15F;

// Both tables are indexed by Tab, so their order must stay Task, Jackpot, Leaderboard. The clip
// names are stems, completed with "Exit" or "Entry".
constexpr const char* tabClicks[] = {"Task_click", "Jackpot_click", "Leaderboard_click"};
constexpr const char* tabClips[] = {"Celebrity_Activity_Page_Task_", "Celebrity_Activity_Page_Jackpot_",
                                    "Celebrity_Activity_Page_LB_"};

// Gives true once, on the call that reaches the limit, and then empties the timer. With a limit of
// 0.3 and steps of 0.125 s the timer goes 0.125, 0.25, 0.375 and fires on the third call.
bool runsOut(std::optional<float>& timer, float dt, float limit) {
    if (!timer || (*timer += dt) < limit)
        return false;
    timer.reset();
    return true;
}

} // namespace

void EventDrawer::setOpen(bool open) const {
    onbutt->setVisible(!open);
    bhackbutt->setVisible(open);
}

void EventDrawer::paint(const QColor& ground, const QColor& ink) const {
    image->setColor(ground);
    name->setColor(ink);
    onbutt->setColor(ink);
    bhackbutt->setColor(ink);
}

void EventDrawer::setLocked(bool locked) const {
    onbutt->setInteractable(!locked);
    bhackbutt->setInteractable(!locked);
}

void CCelebrityActivityPage::OnGameUpdate(float dt) {
    ExitCodePage::OnGameUpdate(dt);
    if (runsOut(nextTabAnimationTimer, dt, tabSwitchSeconds))
        showSelectedTab();
    if (runsOut(interactabletimer, dt, drawerLockSeconds))
        lockDrawers(false);
}

void CCelebrityActivityPage::selectTab(Tab tab) {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE, tabClicks[tab]);
    taskbutt->setInteractable(tab != Task);
    jackpot_butt->setInteractable(tab != Jackpot);
    lb_butt->setInteractable(tab != Leaderboard);
    // The page starts on Jackpot, so a first press on that tab only disables its button and plays
    // no clip.
    if (tab == selected_)
        return;
    // The selection changes at once, but its body waits for the timer. Going from Jackpot to Task
    // plays the Jackpot exit clip; pressing Leaderboard before the 0.3 s are up plays the Task one
    // and restarts the wait, so the Task body is skipped.
    handleChangeActivityTab(tabClips[std::exchange(selected_, tab)] + QStringLiteral("Exit"));
}

void CCelebrityActivityPage::handleChangeActivityTab(const QString& clip) {
    tabAnimator->play(clip);
    nextTabAnimationTimer = 0;
}

void CCelebrityActivityPage::showSelectedTab() const {
    TaskObj->setVisible(selected_ == Task);
    JackpotObj->setVisible(selected_ == Jackpot);
    LeaderboardObj->setVisible(selected_ == Leaderboard);
    tabAnimator->play(tabClips[selected_] + QStringLiteral("Entry"));
    // The drawer's clips move these same tiles, so they are made whole again for the new tab.
    for (activityScript* tile : tiles_)
        tile->cancelClips();
}

// The tiles follow one another: the first starts at 0 s, the second at 0.15 s, the third at 0.3 s.
void CCelebrityActivityPage::animateActivityTasks() const {
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        tiles_[i]->playEntry(float(i) * tileStagger);
}

void CCelebrityActivityPage::animateActivitytaskExit() const {
    for (qsizetype i = 0; i < tiles_.size(); ++i)
        tiles_[i]->playExit(float(i) * tileStagger);
}

void CCelebrityActivityPage::lockDrawers(bool locked) {
    taskDrawer->setLocked(locked);
    boardDrawer->setLocked(locked);
    // Each new lock restarts the 0.8 s, so after several quick presses the handles are freed 0.8 s
    // after the last. Unlocking needs no timer.
    if (locked)
        interactabletimer = 0;
}

void CCelebrityActivityPage::Reset_parameterfortask_LB() {
    CLog::Add("RESETTASK_LEADERBOARD");
    Taskclick = leaderboardclick = false;
    maskimage->setColor(Celb_refcolor);
    taskDrawer->setOpen(false);
    taskDrawer->paint(Celb_refcolor, Qt::white);
    boardDrawer->setOpen(false);
    boardDrawer->paint(Qt::white, Celb_refcolor);
}

void CCelebrityActivityPage::OnTaskClick() {
    CLog::Add("taskclick");
    // No exit clip: its end hides the page, and showing it again would close the drawer just opened.
    openTaskDrawer();
}

void CCelebrityActivityPage::openTaskDrawer() {
    maskimage->setColor({255, 255, 255, 0});
    animateActivityTasks();
    // Must be set before the call below, which otherwise stops after locking the handles and
    // leaves the drawer shut.
    Taskclick = true;
    OnLeaderBoardcloseClick();
}

// Serves both to close the board and to finish opening the tasks, since both end with the task
// drawer open in white and the board drawer shut in the theme colour.
void CCelebrityActivityPage::OnLeaderBoardcloseClick() {
    lockDrawers(true);
    if (!Taskclick)
        return;
    leaderboardclick = false;
    taskDrawer->setOpen(true);
    taskDrawer->paint(Qt::white, Celb_refcolor);
    boardDrawer->setOpen(false);
    boardDrawer->paint(Celb_refcolor, Qt::white);
}

void CCelebrityActivityPage::OnLeaderBoardClick() { // NOLINT(bugprone-virtual-near-miss)
    CLog::Add("~~~>> LEADERBOARD CLICK <<~~~~ ");
    // The board opens on top of an open task drawer. This step has to come first, because
    // openTaskDrawer clears leaderboardclick and shuts the board drawer, undoing the lines below.
    if (!Taskclick) {
        CLog::Add("leaderboard");
        openTaskDrawer();
    }
    lockDrawers(true);
    leaderboardclick = true;
    taskDrawer->paint(Celb_refcolor, Qt::white);
    boardDrawer->setOpen(true);
    boardDrawer->paint(Qt::white, Celb_refcolor);
    CPlayGamesScript::loadLeaderboard(CPlayGamesScript::selectedLeaderboard());
}

void CCelebrityActivityPage::OnTaskcloseClick() {
    lockDrawers(true);
    // The Task tab shows the same tiles, so they leave only when it is not the one beneath.
    if (!leaderboardclick && selected_ != Task)
        animateActivitytaskExit();
    // Comes last, because it clears leaderboardclick, which the test above still needs.
    Reset_parameterfortask_LB();
}
