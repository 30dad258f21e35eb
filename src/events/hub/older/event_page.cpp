/*
 * Fills the older event page for the selected celebrity each time it opens and clears it when it
 * closes. Init sets up the ticker and banners, then the header, which settles the theme colour;
 * tiles and drawers take that colour, so they have to come after it. Make_element turns the
 * store's tasks into tiles, and DeInit destroys them. When the exit clip ends, the page is hidden,
 * shown again if the press led nowhere, and only then does the base class go on.
 */
#include "events/hub/older/event_page.h"

#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

void CCelebrityActivityPage::Init() {
    ExitCodePage::Init();
    CLog::Add(QString::number(PrefStore::GetInt("alredyfollowoing_ID")));
    // This default stays in use when the celebrity is not found or Allcolorchange is off;
    // otherwise showHeader replaces it.
    Celb_refcolor = {43, 13, 62};
    tickerscrollscript->makeelements_forcelbtickertext();
    infinitescrollscript->openForPage();
    if (const CelebrityPtr celebrity = m_GameFSM->m_CelebrityManager->getCelebrity(m_GameFSM->currselectedID))
        showHeader(*celebrity);
    Make_element();
    showSelectedTab();
    Reset_parameterfortask_LB();
}

void CCelebrityActivityPage::DeInit() {
    // A tile's routing hides the page in the middle of its exit clip, which must not go on at the next
    // showing.
    ExitAnimationPlaying = false;
    // A tab change begun just before closing would otherwise finish its second half at the next
    // showing.
    nextTabAnimationTimer.reset();
    destroyAll(tiles_);
    infinitescrollscript->clear();
    tickerscrollscript->clear();
}

void CCelebrityActivityPage::showHeader(const CCelebrity& celebrity) {
    m_celebrity_name->setText(celebrity.celebrityName);
    m_reward_discription->setText(celebrity.celebrityRewardDescription);
    m_reward_name->setText(celebrity.celebrityReward.rewardName);
    // A rewardCount of 500 reads "+ 500".
    m_reward_value->setText("+ " + QString::number(celebrity.celebrityReward.rewardCount));
    m_starttime->setText(celebrity.celebrityEventStartTime);
    m_endtime->setText(celebrity.celebrityEventEndTime);
    m_celebrity_image->setTexture(celebrity.celebrityIcon);
    m_Celb_Background->setTexture(celebrity.celebrityBGSprite);
    m_caps_image->setTexture(celebrity.celebrityRewardSprite);
    if (!m_GameFSM->Allcolorchange)
        return;
    Celb_refcolor = celebrity.celebrityColor;
    for (GraphicWidget* image : std::as_const(m_lstofImages))
        image->setColor(Celb_refcolor);
}

void CCelebrityActivityPage::Make_element() {
    const CCelebrityManager& store = *m_GameFSM->m_CelebrityManager;
    const int celebrity = m_GameFSM->currselectedID;
    const bool live = m_GameFSM->TournamentIsLive;
    // The check-in and QR tiles each lead to a list, so there is at most one of each.
    bool wantsCheckin = live && store.getCelebrityLocationCount(celebrity) > 0;
    bool wantsQR = live;
    // Every game gets a tile, while the first QR task and the first other task use up their flag
    // through std::exchange. In a live event with locations, a game, two QR tasks and a check-in
    // give three tiles: the game, the first QR task and the check-in. When the event is not live
    // both flags start false, so only games remain, labelled "Practice".
    for (const TaskPtr& task : store.tasksOf(celebrity)) {
        const bool qr = !task->taskQRCode.isEmpty();
        if (task->isGame())
            addTile(*task, TaskRoute::Game)->playButton->setText(live ? "Play" : "Practice");
        else if (std::exchange(qr ? wantsQR : wantsCheckin, false))
            addTile(*task, qr ? TaskRoute::QR : TaskRoute::Checkin);
    }
    setHasTiles(!tiles_.isEmpty());
    CPlayGamesScript::loadLeaderboard(CPlayGamesScript::selectedLeaderboard());
}

activityScript* CCelebrityActivityPage::addTile(const CTask& task, TaskRoute::Kind kind) {
    auto* tile = instantiate<activityScript>(tileTemplate, m_ActivityPanelParent);
    // Only a game's route carries its task id; the other kinds get -1, as their tile stands for a
    // whole list.
    tile->assign({kind, kind == TaskRoute::Game ? task.taskID : -1});
    tile->m_activity_title->setText(task.taskName);
    tile->m_activity_discription->setText(task.taskDescription);
    tile->maskimage->setColor(Celb_refcolor);
    tile->m_ParentPage = this;
    if (m_GameFSM->TournamentIsLive) {
        // The count runs 0, 1, 2, 0, so four tiles take BaseTab1, BaseTab2, BaseTab3 and BaseTab1
        // again. It is not set back between openings. A tile made while the event is not live
        // keeps the colour of its template.
        tile->BaseTabImage->setColor(std::array{BaseTab1, BaseTab2, BaseTab3}.at(tabcount));
        tabcount = (tabcount + 1) % 3;
    }
    tiles_.append(tile);
    return tile;
}

void CCelebrityActivityPage::EntryAnimationOver() {
    m_UIManager->HidePage(NO_INPUT_PAGE);
    CLog::Add("Play Entry Animation over");
    ExitCodePage::EntryAnimationOver();
}

void CCelebrityActivityPage::ExitAnimationOver() {
    CLog::Add("~~~~~~  Play Exit Animation over");
    // Before the code is followed, whose state may show this key again.
    afterexitanimation();
    ExitCodePage::ExitAnimationOver();
}

// Three things keep the page hidden: an exit code to follow, a state other than the hub, or an
// open game confirmation. A game press that brought up its confirmation therefore does not get
// this page back on top.
void CCelebrityActivityPage::afterexitanimation() {
    // Read before the page is hidden, so that nothing done while hiding can change the answer.
    const bool staysHere = m_fromExit == ExitNone;
    m_UIManager->HidePage(CELEBRITY_ACTIVITY_PAGE);
    // A banner without a task, or a refused permission, would otherwise leave an empty screen.
    if (staysHere && m_GameFSM->currentKey() == CGameState::CELEBRITY_ACTIVITY &&
        !m_UIManager->isShowingPage(GAMEPLAY_CONFIRMATION_PAGE))
        m_UIManager->ShowPage(CELEBRITY_ACTIVITY_PAGE);
}

void CCelebrityActivityPage::OnMenuclick() const {
    m_UIManager->ShowPage(INFORMATION_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::MENU_PAGE, CAnalyticManager::CELEBRITY_ACTIVITY_PAGE);
}

void CCelebrityActivityPage::OnVideoRewardclick() const {
    CLog::Add("videorewrd");
    m_UIManager->ShowPage(TOURNAMENT_MEGA_VIDEOREWARD_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::JACKPOT_VIDEO_REWARD_PAGE,
                                  CAnalyticManager::CELEBRITY_ACTIVITY_PAGE);
}

void CCelebrityActivityPage::BackClick() const {
    tickerscrollscript->ssObj->hasInited = false;
    m_GameFSM->LeaveEvents();
}

#include "moc_event_page.cpp"
