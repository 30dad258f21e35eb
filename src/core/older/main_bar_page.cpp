/*
 * Runs the main bar with its tabs, banners, cards and ticker. A tab click goes through chooseTab,
 * which moves the red marker, hides a rival page and, for a tab other than Celebrity, calls DeInit
 * to clear the ticker; the handler then shows the page of that tab. Celebrity has no page of its
 * own here, so its handler runs Init to fill the bar again. Init and DeInit both read
 * home_bannerselected to decide what happens to the banners.
 */
#include "core/older/main_bar_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "engine/random.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

#include <cmath>

namespace {
constexpr float cardStagger = 0.15F;
constexpr qreal markerTop = 40.003;
} // namespace

CMainBarPage& CMainBarPage::get() {
    return *UIManager::S_UIManager->GetPagebyID<CMainBarPage>(MAIN_BAR_PAGE);
}

void CMainBarPage::Init() {
    m_UIManager->HidePage(REGISTRATION_OTP_PAGE);
    // Has to run before markTab and before the flag is cleared below, because it reads both the
    // old tab and the flag.
    resetBanners();
    showAvatar();
    markTab(Celebrity);
    MidPanel->setVisible(true);
    for (const EUIPageId page : {WALLET_PAGE, JACKPOT_PAGE, INFORMATION_PAGE})
        m_UIManager->HidePage(page);
    m_GameFSM->home_bannerselected = false;
    fillCards();
    animatePlayerProfiles();
    tickerscrollscript->makeelements_fortickertext();
}

void CMainBarPage::DeInit() {
    // Banners are cleared only after one was pressed. The flag stays set here, so that the next
    // resetBanners opens them again.
    if (m_GameFSM->home_bannerselected)
        infinitescrollscript->clear();
    tickerscrollscript->clear();
}

void CMainBarPage::resetBanners() const {
    const bool pressed = m_GameFSM->home_bannerselected;
    // The banners are left as they are only when none was pressed, the saved counter is not 0 and
    // Celebrity is already the selected tab.
    if (pressed || infinitescrollscript->savedCounter() == 0 || selected_ != Celebrity)
        infinitescrollscript->open(pressed);
}

void CMainBarPage::fillCards() const {
    const CCelebrityData& document = *m_GameFSM->m_CelebrityManager->m_CelebrityData;
    QList<int> favourites;
    for (const DisplayGroupPtr& group : document.m_lstofCelebrityVideoUrls) {
        for (const CelebrityUIURLs& entry : std::as_const(group->celebrityIconURL))
            favourites.append(entry.celebrityID);
    }
    for (qsizetype i = 0; i < Celblist.size(); ++i) {
        // Past the end of the list value() gives 0: with three favourites, the fourth card is
        // assigned 0.
        Celblist[i]->assign(favourites.value(i));
        if (i < document.m_lstOfCelebrity.size())
            Celblist[i]->m_CeleID = 1;
    }
}

void CMainBarPage::showAvatar() const {
    const QString avatar = m_GameFSM->GetProfilePicForID(PrefStore::GetInt("player_ID"));
    // This runs on every update, so the picture is set only when it has changed.
    if (playerprofile_Image->source() != avatar)
        playerprofile_Image->setSource(avatar);
}

void CMainBarPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    showAvatar();
}

void CMainBarPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    // No state hides the bar, and faded out it would still take every touch.
    m_UIManager->HidePage(MAIN_BAR_PAGE);
    m_GameFSM->mainExitAnimationOver(true);
    m_GameFSM->ChangeToWelcomeVideoState();
    CAnalyticManager::ScreenVisit(CAnalyticManager::WELCOME_VIDEO_REWARD_PAGE);
}

void CMainBarPage::markTab(Tab tab) {
    selected_ = tab;
    for (const Tab other : {Celebrity, Jackpot, Info, Wallet}) {
        redMarkers.at(other)->setVisible(other == tab);
        blackMarkers.at(other)->setVisible(other != tab);
    }
}

// Marks the tab and clears the way for its page. The middle panel is hidden for every tab; for
// Celebrity, the Init that follows shows it again.
void CMainBarPage::chooseTab(Tab tab, std::initializer_list<EUIPageId> rivals) {
    markTab(tab);
    // Only the first rival found on screen is hidden, so the order of the list matters when two
    // are shown.
    const auto* shown =
        std::ranges::find_if(rivals, [this](EUIPageId id) { return m_UIManager->isShowingPage(id); });
    if (shown != rivals.end())
        m_UIManager->HidePage(*shown);
    MidPanel->setVisible(false);
    if (tab != Celebrity)
        DeInit();
}

void CMainBarPage::OnCelebrityClick() {
    chooseTab(Celebrity, {JACKPOT_PAGE, WALLET_PAGE, INFORMATION_PAGE});
    Init();
}

void CMainBarPage::OnJackpotClick() {
    chooseTab(Jackpot, {INFORMATION_PAGE, WALLET_PAGE, CELEBRITY_LEADERBOARD_PAGE});
    m_UIManager->ShowPage(JACKPOT_PAGE);
}

void CMainBarPage::OnInfoClick() {
    chooseTab(Info, {JACKPOT_PAGE, WALLET_PAGE, CELEBRITY_LEADERBOARD_PAGE});
    m_UIManager->ShowPage(INFORMATION_PAGE);
}

void CMainBarPage::OnWalletClick() {
    chooseTab(Wallet, {JACKPOT_PAGE, INFORMATION_PAGE, CELEBRITY_LEADERBOARD_PAGE});
    m_UIManager->ShowPage(WALLET_PAGE);
}

void CMainBarPage::OnProfileClick() const {
    m_UIManager->ShowPage(PROFILE_PAGE);
}

void CMainBarPage::OnMenuClick() const {
    m_UIManager->ShowPage(INFORMATION_PAGE);
}

// The value passed grows by 0.15 per card: 0 for the first and 0.45 for the fourth.
void CMainBarPage::animatePlayerProfiles() const {
    for (qsizetype i = 0; i < Celblist.size(); ++i)
        Celblist[i]->playEntry(float(i) * cardStagger);
}

void CMainBarPage::animatePlayerProfilesExit() const {
    for (qsizetype i = 0; i < Celblist.size(); ++i)
        Celblist[i]->playExit(float(i) * cardStagger);
}

QList<DisplayGroupPtr> CMainBarPage::RandomChilds() {
    list += m_GameFSM->m_CelebrityManager->m_CelebrityData->m_lstofCelebrityVideoUrls;
    return Random::shuffled(list);
}

void CMainBarPage::CurveBaseAnimation() {
    if (!selected_)
        return;
    QQuickItem* marker = redMarkers.at(*selected_);
    // Covers a share of the remaining way on each call, so the marker slows as it nears its end.
    // With a share of 0.25 it goes from 0 towards 100 by way of 25 and 43.75. The cap of 1 keeps a
    // long frame from overshooting.
    marker->setY(std::lerp(marker->y(), std::round(logoEndpos_y), std::min(1.0F, Time::deltaTime() * Speed)));
    once = marker->y() < markerTop;
    // From markerTop on the selection is dropped and later calls return at once, until markTab
    // sets it again. resetBanners then also sees a tab other than Celebrity.
    if (!once)
        selected_.reset();
}

void MainBarTabPage::OnBackClick() const {
    // Brings back the panel that chooseTab hid.
    CMainBarPage::get().MidPanel->setVisible(true);
    m_UIManager->HidePage(m_PageId);
    // As that state's only page, the board would leave an empty screen behind.
    if (m_PageId == CELEBRITY_LEADERBOARD_PAGE && m_GameFSM->currentKey() == CGameState::LEADERBOARD_STATE)
        m_GameFSM->ChangeToCelebrityActivity();
}

#include "moc_main_bar_page.cpp"
