/*
 * Puts the programme's celebrities on the scene's cards and plays the page's exit once one is
 * picked. When that ends, the choice is confirmed and the game moves on to the welcome video.
 * CMain is the state around the page: it shows the picker and the menu on entry, hides both on
 * exit and lets the back key toggle the exit page.
 */
#include "events/favourite/favourite_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/store/celebrity_manager.h"

namespace {
using Analytics = CAnalyticManager;
constexpr float cardStagger = 0.05F;
} // namespace

void CFavouriteCelebrityUIPage::Init() {
    // OnCelebritySelected and the cards' OnFollowClick both refuse a press while this is set, so
    // it must be cleared for the page to be usable again.
    ExitAnimationPlaying = false;
    Make_element();
}

void CFavouriteCelebrityUIPage::Make_element() {
    const QList<DisplayGroupPtr>& groups =
        m_GameFSM->m_CelebrityManager->m_CelebrityData->m_lstofCelebrityVideoUrls;
    // The scene fixes the number of cards. With 3 celebrities and 5 cards the last two are hidden;
    // with 7 celebrities the last two get no card.
    for (qsizetype i = 0; i < Celblist.size(); ++i) {
        if (i < groups.size())
            Celblist[i]->assign(groups[i]->ID);
        // A programme that names nobody leaves the scene's own cards, or nothing could be picked.
        Celblist[i]->setVisible(i < groups.size() || groups.isEmpty());
        Celblist[i]->playEntry(float(i) * cardStagger);
    }
    CLog::Add(QStringLiteral("%1 celebrities on %2 cards").arg(groups.size()).arg(Celblist.size()));
}

void CFavouriteCelebrityUIPage::OnCelebritySelected() {
    // Without this a second press would start the exit again while it is playing.
    if (ExitAnimationPlaying)
        return;
    m_GameFSM->PlayButtonSound();
    CLog::Add("Play Exit Animation for Fav cele page" + m_ExitAnimationName);
    PlayExitAnimation();
}

void CFavouriteCelebrityUIPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    CLog::Add("Play Exit Animation over for Fav cele page" + m_ExitAnimationName);
    // Set ahead of the video, or a follow that needs no request would open the hub first.
    m_GameFSM->Video_load = false;
    m_GameFSM->verificationSuccess();
    m_GameFSM->ChangeToWelcomeVideoState();
    Analytics::ScreenVisit(Analytics::WELCOME_VIDEO_REWARD_PAGE, Analytics::INGAME_LOADING_PAGE);
}

void CMain::OnEnter() {
    m_UIManager->ShowPage(UIPage::FAVOURITE_CELEBRITY_PAGE);
    m_UIManager->ShowPage(UIPage::MENU_PAGE);
    Analytics::ScreenVisit(Analytics::CHOOSE_FAV_CELB_PAGE, Analytics::INGAME_LOADING_PAGE);
    m_fsm->hasSeenFavoritePage = true;
}

void CMain::OnExit() {
    m_UIManager->HidePage(UIPage::FAVOURITE_CELEBRITY_PAGE);
    m_UIManager->HidePage(UIPage::MENU_PAGE);
}

void CMain::OnBackKey() {
    m_UIManager->TogglePage(UIPage::EXIT_PAGE);
}

#include "moc_favourite_page.cpp"
