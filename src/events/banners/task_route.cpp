/*
 * Resolves a banner's link to a task of the selected celebrity and opens it. `readLink` fills in
 * the kind and number on which `pressLine` and `open` rely; while the kind is None, `open` does
 * nothing. The trigger is separate: a caller arms it on a press and polls it each frame to put the
 * opening off.
 */
#include "events/banners/task_route.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "events/games/mini_game_page.h"
#include "events/store/celebrity_manager.h"

bool TaskRoute::readLink(const QString& link) {
    const CGameFSM& fsm = *CGameFSM::S_FSM;
    bool isNumber = false;
    const int id = link.toInt(&isNumber);
    if (link.size() > 4)
        CLog::Add("NO TASK");
    // "1234" is looked up, "12345" is not, even though it is a number.
    const TaskPtr task = isNumber && link.size() <= 4
                             ? fsm.m_CelebrityManager->getCelebrityTask(fsm.currselectedID, id)
                             : nullptr;
    // Games pass whether or not the tournament is live.
    if (!task || !(task->isGame() || fsm.TournamentIsLive))
        return false;
    TaskID = id;
    if (task->isGame())
        TypeOfTask = Game;
    else
        TypeOfTask = task->taskQRCode.isEmpty() ? Checkin : QR;
    return true;
}

QString TaskRoute::pressLine() const {
    switch (TypeOfTask) {
    case Game:
        return "Play Game";
    case Checkin:
        return "Load Map";
    case QR:
        return "Scan QR Code";
    case None:
        break;
    }
    return {};
}

void TaskRoute::open(CAnalyticManager::pageIds from) const {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    const bool qr = TypeOfTask == QR;
    if (TypeOfTask == None)
        return;
    if (TypeOfTask == Game) {
        // The selected task and the page's `taskID` are both set before the page is shown.
        fsm.m_CelebrityManager->CurrentSelectedTask = fsm.m_CelebrityManager->GetCelebrityGameTask(TaskID);
        fsm.m_UIManager->GetPagebyID<MiniGamePage>(UIPage::GAMEPLAY_CONFIRMATION_PAGE)->taskID = TaskID;
        fsm.m_UIManager->ShowPage(UIPage::GAMEPLAY_CONFIRMATION_PAGE);
        CAnalyticManager::ScreenVisit(CAnalyticManager::GAMEPLAY_CONFIRMATION_PAGE, from);
    } else if (CGameFSM::hasAllLocationPermissions()) {
        fsm.TransitionTo(qr ? CGameState::QR_LIST_STATE : CGameState::MAP_LIST_STATE);
        CAnalyticManager::ScreenVisit(qr ? CAnalyticManager::QR_LIST_PAGE : CAnalyticManager::MAP_LIST_PAGE,
                                      from);
    } else {
        // Passes on the loader of the list that was wanted, so that the request keeps track of
        // where the press was heading.
        fsm.askForLocation(qr ? CGameFSM::loadQRList : CGameFSM::loadMapList);
        CAnalyticManager::ScreenVisit(CAnalyticManager::LOCATION_PERMISSION_PAGE, from);
    }
}

bool SecondFrameTrigger::due() {
    if (!triggeranim)
        return false;
    // The first call after arming only adds the frame's time, say 0.016, and the next one fires. A
    // frame of zero length leaves the timer at 0, so the wait goes on.
    if (acceptTimer <= 0) {
        acceptTimer += Time::deltaTime();
        return false;
    }
    *this = {};
    return true;
}
