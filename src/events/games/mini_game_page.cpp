/*
 * Carries a launch across several frames. After launch has set the flags and the physics,
 * OnGameUpdate waits out the delay, leaveForGame plays the exit clip, and ExitAnimationOver hands
 * over to the state machine. The flag triggeranim marks the wait and playclick the clip, and
 * cancelLaunch can undo either stage.
 */
#include "events/games/mini_game_page.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "events/games/game_physics.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"

QList<MiniGamePage*> MiniGamePage::all() {
    return findInScene<MiniGamePage>(UIManager::S_UIManager);
}

bool MiniGamePage::poolChosen() {
    return std::ranges::any_of(all(), &MiniGamePage::isPoolScene);
}

void MiniGamePage::Init() {
    TaskPage::Init();
    isPoolScene = false;
}

void MiniGamePage::DeInit() {
    TaskPage::DeInit();
    cancelLaunch();
}

void MiniGamePage::playTask(const QList<int>& ids, bool pool) {
    const int entry = pool ? 1 : 0;
    // With one ID, pool asks for entry 1 of a list of size 1: the selected task becomes null, and
    // the launch still goes ahead.
    const bool listed = entry < ids.size();
    store().CurrentSelectedTask = listed ? store().GetCelebrityGameTask(ids[entry]) : nullptr;
    if (pool && listed)
        m_UIManager->GetPagebyID<MiniGamePage>(POOLPLAY_CONFIRMATION_PAGE)->taskID = ids[entry];
    launch(pool);
}

void MiniGamePage::launch(bool pool) {
    // Further presses are ignored during the wait and the exit clip, so the timer is not
    // restarted.
    if (triggeranim || ExitAnimationPlaying)
        return;
    // The loader reads the flags of all these pages, so an earlier choice on another must not linger.
    for (MiniGamePage* page : all())
        page->isPoolScene = pool && page == this;
    Time::physics() = pool ? GamePhysics::pool : GamePhysics::runner;
    triggeranim = true;
    acceptTimer = 0;
    TransitionLogic();
}

void MiniGamePage::cancelLaunch() {
    // After the handover both flags are down, so a later DeInit leaves the game's physics and
    // isPoolScene as the launch set them.
    if (!triggeranim && !playclick)
        return;
    triggeranim = playclick = isPoolScene = false;
    Time::physics() = GamePhysics::runner;
    Device::get().setScreenOrientation(Orientation::Portrait);
    Device::get().setKeepAwake(false);
    m_UIManager->HidePage(POTRAIT_LOADING_PAGE);
}

void MiniGamePage::OnGameUpdate(float dt) {
    TaskPage::OnGameUpdate(dt);
    if (!triggeranim)
        return;
    acceptTimer += dt;
    // The delay must be exceeded: with a delay of 1 and frames of 0.25, the fourth frame reaches
    // 1.0 and the fifth fires. With no delay, the first frame with a positive dt does.
    if (acceptTimer > launchDelay())
        onLaunchDue();
}

void MiniGamePage::turnToLandscape() {
    Device::get().setKeepAwake(true);
    Device::get().setScreenOrientation(Orientation::Landscape);
}

void MiniGamePage::leaveForGame() {
    // Lowered first, or the next update would start the exit again.
    triggeranim = false;
    playclick = true;
    // The launch clip stands in just for this call, so leaving by the back button still plays the
    // page's own clip.
    const QString backClip = std::exchange(m_ExitAnimationName, launchClipName);
    PlayExitAnimation();
    m_ExitAnimationName = backClip;
}

void MiniGamePage::ExitAnimationOver() {
    TaskPage::ExitAnimationOver();
    // With an exit code set, the page is neither hidden nor handed over here.
    if (m_fromExit != ExitNone)
        return;
    if (std::exchange(playclick, false))
        handOver();
    else
        m_UIManager->HidePage(m_PageId);
}

void MiniGamePage::handOver() {
    for (const EUIPageId page :
         {m_PageId, CELEBRITY_ACTIVITY_PAGE, MAIN_BANNER_PAGE, MENU_PAGE, MAIN_HUD_PAGE})
        m_UIManager->HidePage(page);
    m_GameFSM->ChangeToCelebrityGameActivity();
    CAnalyticManager::ScreenVisit(CAnalyticManager::INGAME_LOADING_PAGE,
                                  CAnalyticManager::GAMEPLAY_CONFIRMATION_PAGE);
}

void MiniGamePage::hide() {
    // Has to come before the exit clip: with playclick still set, the end of that clip would start
    // the game.
    cancelLaunch();
    CAnalyticManager::ScreenCancel(cancelledAs_);
    m_UIManager->ShowPage(CELEBRITY_ACTIVITY_PAGE);
    m_UIManager->ShowPage(MAIN_HUD_PAGE);
    PlayExitAnimation();
    CMainHUDUIPage::get().showMenuButton();
    // In the game selection state the router turns this into the page's exit code.
    CMainHUDUIPage::get().OnHomeClick();
}

void MiniGamePage::Fordeviceback() {
    if (Input::backPressed())
        hide();
}

#include "moc_mini_game_page.cpp"
