/*
 * Takes a press on a bell banner to its task. The link is read first, then the hub is made the
 * current state, the route is opened from there, and the panel's back handler runs last.
 */
#include "events/banners/bell_banner.h"

#include "core/fsm/game_fsm.h"
#include "core/hud/bell_page.h"
#include "core/hud/hud_page.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/checkin/location_interactor.h"

void CBannerInfoscript::Bannerclick() const {
    TaskRoute route;
    // A press during the exit animation is dropped, and a link without an available task leaves
    // everything as it was.
    if (page->ExitAnimationPlaying || !route.readLink(Bannerlink))
        return;
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE, "Task_click");

    // The bell rings on every event screen, and the roads below all start at the hub.
    CGameFSM& fsm = *CGameFSM::S_FSM;
    if (locationInteractor::instance)
        locationInteractor::instance->handleGoToMainScene();
    if (fsm.currentKey() != CGameState::CELEBRITY_ACTIVITY)
        fsm.ChangeToCelebrityActivity();

    const bool game = route.TypeOfTask == TaskRoute::Game;
    CLog::Add(game ? "Play Game " + Bannerlink : route.TypeOfTask == TaskRoute::QR ? "Scan QR Code" : "map");
    // With all location permissions a check-in is reported as coming from the hub, without them a
    // QR task is; other presses are reported under the bell.
    const bool countedForHub =
        route.TypeOfTask == (CGameFSM::hasAllLocationPermissions() ? TaskRoute::Checkin : TaskRoute::QR);
    route.open(countedForHub ? CAnalyticManager::CELEBRITY_ACTIVITY_PAGE
                             : CAnalyticManager::NOTIFICATION_BELL_CLICK_PAGE);
    if (game) {
        fsm.m_UIManager->HidePage(UIPage::CELEBRITY_ACTIVITY_PAGE);
        fsm.m_UIManager->HidePage(UIPage::MAIN_HUD_PAGE);
    } else {
        CMainHUDUIPage::get().SetAllActive();
    }
    page->On_Backclick();
}

#include "moc_bell_banner.cpp"
