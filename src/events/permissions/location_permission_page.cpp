/*
 * Leads the user through granting the location permission and switching location on, checking
 * again on each Update once the entry clip is over. When both hold, the page hides and the state
 * machine performs the pending action. curPermissionState holds the step last asked for, so each
 * step is asked once until OnOkClick resets it. Backing out plays the exit clip and then picks a
 * destination from the pending action and the current state.
 */
#include "events/permissions/location_permission_page.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "platform/device.h"

// Presumes that something is missing: with the permission granted it names the GPS step without
// checking whether location is on. Update therefore asks hasAllLocationPermissions first.
CLocationPermPage::permissionStates CLocationPermPage::missingStep() {
    return Device::get().hasPermission(Permission::FineLocation) ? requestGPSActivateState
                                                                 : requestLocationPermissionState;
}

void CLocationPermPage::showMessage(permissionStates step) const {
    currentDeviceStatusText->setText(step == requestGPSActivateState ? m_GPSpermission
                                                                     : m_locationpermission);
}

void CLocationPermPage::Init() {
    const auto action = m_GameFSM->currentActionToDoOnLocationPermission;
    Ok_button->setVisible(action != CGameFSM::loadCelebrityActivityOnNewTask &&
                          action != CGameFSM::loadLocationNameOnSignUp);
    showMessage(missingStep());
}

void CLocationPermPage::DeInit() {
    curPermissionState = nullState;
}

void CLocationPermPage::EntryAnimationOver() {
    UIPage::EntryAnimationOver();
    entryanim_over = true;
}

void CLocationPermPage::Update() {
    // Once Back has started the exit clip, a permission granted meanwhile no longer sets off the
    // pending action.
    if (!entryanim_over || ExitAnimationPlaying)
        return;
    if (CGameFSM::hasAllLocationPermissions()) {
        actionOnGettingAllPermissions();
    } else if (curPermissionState != missingStep()) {
        // Stored before the request, so the next Update finds the step unchanged and does not ask
        // again.
        curPermissionState = missingStep();
        showMessage(curPermissionState);
        if (curPermissionState == requestLocationPermissionState)
            Device::get().requestPermission(Permission::FineLocation);
    }
}

void CLocationPermPage::actionOnGettingAllPermissions() const {
    m_UIManager->HidePage(LOCATION_PERM_PAGE);
    m_GameFSM->OnHavingAllLocationPermissions();
}

void CLocationPermPage::OnBackClick() {
    CAnalyticManager::ScreenCancel(CAnalyticManager::LOCATION_PERMISSION_PAGE);
    PlayExitAnimation();
}

void CLocationPermPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(LOCATION_PERM_PAGE);
    // The new event has not been joined, so nothing done in it could be credited.
    if (m_GameFSM->currentActionToDoOnLocationPermission == CGameFSM::loadCelebrityActivityOnNewTask) {
        m_GameFSM->LeaveEvents();
        return;
    }
    CMainHUDUIPage& hud = CMainHUDUIPage::get();
    switch (m_GameFSM->currentKey()) {
    // The profile is left for the hub first, and the HUD then follows as it does for the hub
    // itself.
    case CGameState::PLAYER_PROFILE_STATE:
        m_GameFSM->ChangeToCelebrityActivity();
        [[fallthrough]];
    case CGameState::CELEBRITY_ACTIVITY:
        hud.OnHomeClick();
        break;
    case CGameState::LEADERBOARD_STATE:
        hud.OnLeaderBoardClick();
        break;
    default:
        hud.SetAllActive();
    }
}

#include "moc_location_permission_page.cpp"
