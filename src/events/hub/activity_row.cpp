/*
 * Sends a tap on a hub row to the game selection, the map list or the QR list, or to the location
 * question first. The hub fills in TaskID and gamecount and switches the row's look beforehand;
 * the tap then reads the row's type and gamecount to choose the way.
 */
#include "events/hub/activity_row.h"

#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/log/colour_log.h"
#include "events/store/celebrity_manager.h"

namespace {

using Analytics = CAnalyticManager;

void recordVisit(Analytics::pageIds page) {
    Analytics::ScreenVisit(page, Analytics::CELEBRITY_ACTIVITY_PAGE);
}

void askForLocation(CGameFSM::OnHavingLocationPermission action) {
    CGameFSM::S_FSM->askForLocation(action);
    recordVisit(Analytics::LOCATION_PERMISSION_PAGE);
}

// The list's visit is recorded only when it really opens. Without permission, the visit goes to
// the permission page, and the action tells the state machine what the question was asked for.
void openList(CGameState::StateEvents list, Analytics::pageIds page,
              CGameFSM::OnHavingLocationPermission action) {
    if (CGameFSM::hasAllLocationPermissions()) {
        CGameFSM::S_FSM->TransitionTo(list);
        recordVisit(page);
    } else {
        askForLocation(action);
    }
}

} // namespace

void CActivity::OnTaskClick() {
    Analytics::ScreenButtonClick(Analytics::CELEBRITY_ACTIVITY_PAGE, "Task_click");
    switch (TypeOfTask) {
    case Game:
        openGames();
        break;
    case Checkin:
        CLog::Add("map");
        openList(CGameState::MAP_LIST_STATE, Analytics::MAP_LIST_PAGE, CGameFSM::loadMapList);
        break;
    case QR:
        CLog::Add("Scan QR Code");
        openList(CGameState::QR_LIST_STATE, Analytics::QR_LIST_PAGE, CGameFSM::loadQRList);
        break;
    }
    CMainHUDUIPage::get().SetAllActive();
}

void CActivity::openGames() const {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // No game tasks means practice: an earlier selection is dropped so that it does not carry
    // over, and no location is needed.
    if (gamecount == 0) {
        fsm.m_CelebrityManager->CurrentSelectedTask = nullptr;
        fsm.ChangeToGameselection();
        // Practice is recorded as a visit to the confirmation page, although the state is the game
        // selection.
        recordVisit(Analytics::GAMEPLAY_CONFIRMATION_PAGE);
    } else if (fsm.hasSetStartLocation() || CGameFSM::hasAllLocationPermissions()) {
        // A start location that is already set is enough here, even if the permission is missing
        // now; the two lists do not accept that.
        fsm.ChangeToGameselection();
    } else {
        CLog::Add("Play Game 2 " + QString::number(TaskID));
        askForLocation(CGameFSM::loadGamePage);
    }
}

void CActivity::setAvailable(const QString& heading) const {
    Activity_image->setColor(Qt::white);
    Heading_text->setColor({252, 199, 2});
    Heading_text->setText(heading);
    Activity_butt->setInteractable(true);
}

// Disabling the button matters as much as the grey: OnTaskClick itself does not check whether the
// row has a task.
void CActivity::setUnavailable() const {
    Activity_image->setColor({144, 142, 142});
    Heading_text->setColor({58, 58, 58});
    Heading_text->setText("COMING SOON");
    Activity_butt->setInteractable(false);
}

// Both markers are optional in the scene, so each is tested by itself; a row that has both shows
// exactly one.
void CActivity::setPractice(bool practice) const {
    if (Practice_mode)
        Practice_mode->setVisible(practice);
    if (Play_mode)
        Play_mode->setVisible(!practice);
}

#include "moc_activity_row.cpp"
