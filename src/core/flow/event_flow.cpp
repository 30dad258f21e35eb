/*
 * Leads the player into the celebrity events, through following a celebrity, and back to the
 * racing lobby. Stored preferences choose between registration, sign-up and loading the profile;
 * after that AllDataRetrive decides whether an unsaved result, the count of reachable tasks or the
 * hub comes next. Most steps start a network routine and return, so the chain continues from
 * replies. Leaving raises eventVisit, which cuts off the replies still on their way.
 */
#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "backend/profile/pending_result.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/hub/fan_points.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"
#include "platform/location_service.h"
#include "platform/pref_store.h"

namespace {

using Analytics = CAnalyticManager;

constexpr int fanPointsOnEntry = 100;

// The pages that closeEventScreens leaves open, because they are not tied to the events.
bool outlastsEvents(const UIPage& page) {
    return page.m_PageId == UIPage::LOADING_PAGE || page.m_PageId == UIPage::NO_INTERNET_PAGE ||
           page.m_PageId == UIPage::FORCE_UPDATE_PAGE || page.m_PageId == UIPage::EXIT_PAGE;
}

} // namespace

// Without a PlayerID the way leads to registration. With one, the profile is fetched only if
// firsttimelogin is 1; otherwise the sign-up has to be finished first.
void CGameFSM::GetUserProfile() {
    if (!PrefStore::HasKey("PlayerID")) {
        m_commonBG->setVisible(true);
        ChangeToRegistration();
    } else if (PrefStore::GetInt("firsttimelogin") == 1) {
        m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
        StartRoutine(m_NetworkManager->GetUserProfile(CNetworkManager::playerId()));
    } else {
        m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
        ChangeToSignUpState();
    }
}

void CGameFSM::OnEditProfileSumitClick() {
    m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    Analytics::ScreenVisit(Analytics::INGAME_LOADING_PAGE, Analytics::SignUp_PAGE);
    if (PrefStore::HasKey("PlayerID"))
        StartRoutine(m_NetworkManager->GetUserProfile(CNetworkManager::playerId()));
    else
        StartRoutine(m_NetworkManager->saveProfile());
}

void CGameFSM::checkUpdatversion() {
    // Compared for equality only, so a difference in either direction raises the page.
    if (m_CelebrityManager->m_CelebrityData->m_updateVersion == Device::get().info().appVersion)
        return;
    m_UIManager->ShowPage(UIPage::FORCE_UPDATE_PAGE);
    Analytics::ScreenVisit(Analytics::FORCE_UPDATE_PAGE, Analytics::EDIT_PROFILE_PAGE);
}

void CGameFSM::firsttimelogin() {
    CLog::Add("editprofilepage", CLog::Lunmer);
    if (PrefStore::GetInt("firsttimelogin") == 0) {
        ChangeToSignUpState();
    } else if (!m_userprofile->hasFavourite()) {
        ChangeToMain();
    } else {
        AllDataRetrive();
        Analytics::ScreenVisit(Analytics::CELEBRITY_ACTIVITY_PAGE, Analytics::LOADING_PAGE);
    }
}

void CGameFSM::AllDataRetrive() {
    // closeEventScreens sets Video_load to true again, so a visit that left it false does not
    // block the next one.
    if (!Video_load)
        return;
    CLog::Add("data" + m_userprofile->FavID, CLog::Lunmer);
    favouriteselectedID = m_userprofile->FavID.toInt();
    selectCurrentCelebrity();
    // A first visit that ended between the pick and the count would leave every task at its reduced value.
    const bool countOwed = PrefStore::GetInt("verificationSuccess") == 1 && !hasSetStartLocation() &&
                           Device::get().location().status() == LocationService::Status::Running;
    // An unsaved result goes before everything else. The last branch leaves a hub that is already
    // showing alone, since entering it again would add the entry points a second time.
    if (PendingResult::exists())
        m_userprofile->ResendScoreData();
    else if ((hasSeenFavoritePage || countOwed) && TournamentIsLive)
        SetStartLocationDetectionAfterSignUp();
    else if (!m_UIManager->isShowingPage(UIPage::CELEBRITY_ACTIVITY_PAGE))
        ChangeToCelebrityActivity();
}

void CGameFSM::ChangeToCelebrityActivity() {
    favouriteselectedID = m_userprofile->FavID.toInt();
    // A finished task reloads the document, and the task lists have to follow it.
    selectCurrentCelebrity();
    fanPointManager::addFanPoints(fanPointsOnEntry);
    m_commonBG->setVisible(true);
    TransitionTo(CGameState::CELEBRITY_ACTIVITY);
}

void CGameFSM::LeaveEvents() {
    StartRoutine(leaveWhenSaved());
}

Routine CGameFSM::leaveWhenSaved() {
    // The wait ends once the save is over or nothing is pending. abandonEventRequests clears
    // savingScore and so ends it too.
    while (m_NetworkManager->savingScore && PendingResult::exists()) {
        m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
        co_await Wait::nextFrame();
    }
    // Entering the main menu runs closeEventScreens, so nothing has to be closed here.
    ChangeToMainmenuState();
}

void CGameFSM::abandonEventRequests() {
    // The higher count makes replies in flight stale. Their chains will not run to the end, so the
    // flags they would have reset are reset here.
    ++eventVisit;
    m_NetworkManager->savingScore = false;
    doOnceprofileSaveForStartDetection = false;
}

void CGameFSM::closeEventScreens() {
    abandonEventRequests();
    Video_load = true;
    m_CelebrityManager->CurrentSelectedTask = nullptr;
    if (mapsceneloaded)
        UnLoadMapScene();
    for (UIPage* page : std::as_const(m_UIManager->m_lstOfPages)) {
        if (page->Active && !outlastsEvents(*page)) {
            page->HidePage();
            // The page may be closed halfway through its exit animation, whose end would otherwise
            // be awaited.
            page->ExitAnimationPlaying = false;
        }
    }
}

// The celebrity and the task lists are set together from currselectedID, so that scoring does not
// mix one celebrity's counts with another's tasks.
void CGameFSM::selectCurrentCelebrity() const {
    m_CelebrityManager->setCurrentCelebrity(currselectedID);
    m_CelebrityManager->setCurrentCelebrityTask(currselectedID);
}

void CGameFSM::verificationSuccess() {
    PrefStore::SetInt("verificationSuccess", 1);
    // Read before the next call, because that call starts the follow.
    const bool followed = m_userprofile->follows(currselectedID);
    AddCelebrityIntoProfile();
    // Only a new follow saves the profile, and the favourite with it. The follow's road has its own
    // picture chain, and a second one would end in the first-login step again.
    if (followed)
        StartRoutine(m_NetworkManager->UpdateProfile(/*alone=*/true));
}

void CGameFSM::mainExitAnimationOver(bool isFromPrefollow) {
    if (isFromPrefollow)
        verificationSuccess();
}

void CGameFSM::AddCelebrityIntoProfile() {
    selectCurrentCelebrity();
    PrefStore::SetInt("alredyfollowoing", 1);
    CLog::Add("currselectedID : " + QString::number(currselectedID));
    m_userprofile->m_LastActiveTournamentID = currselectedID;
    UserClickOnFollow();
}

void CGameFSM::joinLiveEvent() {
    // Without permission nothing is followed yet: the loading page makes way for the permission
    // page, and the stored action carries on once location is granted.
    if (!hasAllLocationPermissions()) {
        m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
        askForLocation(loadCelebrityActivityOnNewTask);
        return;
    }
    // Counted first: following a celebrity who has a record already empties the task lists at once.
    selectCurrentCelebrity();
    attemptSilentStartLocationDetection();
    AddCelebrityIntoProfile();
}

void CGameFSM::UserClickOnFollow() {
    m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    // A celebrity already followed goes straight to the task data; a new one is first reported to
    // the service.
    if (m_userprofile->follows(currselectedID)) {
        CLog::Add("follow" + QString::number(PrefStore::GetInt("alredyfollowoing")), CLog::Lunmer);
        GetTaskForCelebrity();
    } else {
        Analytics::ScreenVisit(Analytics::INGAME_LOADING_PAGE, Analytics::CHOOSE_FAV_CELB_PAGE);
        StartRoutine(m_NetworkManager->UpdateDRAVFollowers(QString::number(currselectedID)));
    }
}

void CGameFSM::GetTaskForCelebrity() {
    m_CelebrityManager->Deinit();
    GetRewardForTask();
}

void CGameFSM::GetRewardForTask() {
    if (m_NetworkManager->IsCelebrityInFollowList(currselectedID)) {
        m_NetworkManager->getAllCelebrityTaskIcon();
    } else {
        // Added before UpdateProfile starts, so that the saved profile already contains the new
        // follow.
        m_userprofile->AddCelebrityFollowerData(currselectedID);
        StartRoutine(m_NetworkManager->UpdateProfile());
    }
}

// Each call starts at most one request, so it has to be called again after each reply. With three
// rewards outstanding, three calls fetch one each, and the fourth finds none left and goes on to
// the banners and icons.
void CGameFSM::GetRewardDataForCelebrity() {
    for (const CelebrityPtr& celebrity :
         std::as_const(m_CelebrityManager->m_CelebrityData->m_lstOfCelebrity)) {
        if (!celebrity->celebrityReward.m_DataDownloaded) {
            StartRoutine(m_NetworkManager->GetRewardDataForCelebrity(celebrity->celebrityRewardID));
            return;
        }
    }
    m_CelebrityManager->AddBannerData();
    m_NetworkManager->getAllCelebrityIcon();
}
