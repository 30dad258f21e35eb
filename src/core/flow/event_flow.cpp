#include "core/fsm/game_fsm.h"
#include "events/hub/fan_points.h"

void CGameFSM::GetUserProfile() {}
void CGameFSM::OnEditProfileSumitClick() {}
void CGameFSM::checkUpdatversion() {}
void CGameFSM::firsttimelogin() {}
void CGameFSM::AllDataRetrive() {}
void CGameFSM::ChangeToCelebrityActivity() {
    favouriteselectedID = m_userprofile->FavID.toInt();
    fanPointManager::addFanPoints(100);
    m_commonBG->setVisible(true);
    TransitionTo(CGameState::CELEBRITY_ACTIVITY);
}
void CGameFSM::LeaveEvents() {}
void CGameFSM::abandonEventRequests() {}
void CGameFSM::closeEventScreens() {}
void CGameFSM::verificationSuccess() {}
void CGameFSM::mainExitAnimationOver(bool /*isFromPrefollow*/) {}
void CGameFSM::AddCelebrityIntoProfile() {}
void CGameFSM::joinLiveEvent() {}
void CGameFSM::UserClickOnFollow() {}
void CGameFSM::GetTaskForCelebrity() {}
void CGameFSM::GetRewardForTask() {}
void CGameFSM::GetRewardDataForCelebrity() {}
