/*
 * Builds a card for each check-in slot, marks the tasks already done and runs the cards in. A pick
 * runs the cards out and stores the chosen task; the frame update then waits briefly and either
 * asks for location permission or plays the page's exit, after which the map state is entered.
 * m_fromExit carries the reason for leaving across these steps, while triggeranim and
 * askingForLocation_ tell the update which step is pending.
 */
#include "events/checkin/checkin_list_page.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "events/store/celebrity_manager.h"
#include "events/tasks/task_icons.h"
#include "events/tasks/task_picker.h"

namespace {
constexpr float cardStagger = 0.1F;
constexpr float acceptDelay = 0.009F;
} // namespace

void preCheckinScript::Init() {
    TaskPage::Init();
    triggeranim = false;
    askingForLocation_ = false;
    if (m_GameFSM->Allcolorchange) {
        for (GraphicWidget* image : std::as_const(m_lstofImages))
            image->setColor({43, 13, 62});
    }
    // The order matters: the done marks and the entry animation both walk the list filled here,
    // and a done mark set before showTask would be undone by it.
    makeCheckinElements();
    checkCompletedTasks();
    animateCheckInTasksEntry();
    CMainHUDUIPage::get().showBackButton();
}

void preCheckinScript::DeInit() {
    TaskPage::DeInit();
    destroyAll(listOfMapElements);
}

void preCheckinScript::makeCheckinElements() {
    const CelebrityPtr celebrity = store().CurrentSelectedCelebrity;
    const QList<TaskPtr> order = TaskPicker::nearDevice(store().m_currentCelebrityLocationTask)
                                     .checkinSlots(celebrity ? celebrity->celebrityCheckinCount : 0);
    for (const TaskPtr& task : order) {
        auto* card = instantiate<checkinElement>(checkInElementObj, checkInElementScrollPar);
        connect(card, &checkinElement::chosen, this, &preCheckinScript::handleCheckIn);
        listOfMapElements.append(card);
        // A null entry is a slot without a task. Its card still joins the list, so it takes its
        // turn in the entry and exit like the others.
        if (!task) {
            card->showComingSoon();
            continue;
        }
        m_GameFSM->setTournamentTaskIconToDownload(*task);
        card->showTask(*task);
    }
    emptyNotice->setVisible(order.isEmpty());
    scrollView->setOffset(0);
    m_GameFSM->m_NetworkManager->GetLiveTaskIconForCurrentCelebrity();
}

void preCheckinScript::checkCompletedTasks() const {
    const CelebrityPtr celebrity = store().CurrentSelectedCelebrity;
    if (!celebrity)
        return;
    for (const checkinElement* card : listOfMapElements) {
        const CUserCelebrityTaskData* record =
            m_GameFSM->m_userprofile->taskRecord(celebrity->celebrityID, card->id);
        if (record && record->status == CUserCelebrityTaskData::done)
            card->showDone();
    }
}

void preCheckinScript::animateCheckInTasksEntry() {
    for (int i = 0; i < listOfMapElements.size(); ++i)
        listOfMapElements[i]->playEntry(float(i) * cardStagger);
}

void preCheckinScript::refreshIcons() {
    showTaskIcons(listOfMapElements, &checkinElement::Task_Image, store().m_currentCelebrityLocationTask);
}

void preCheckinScript::handleCheckIn(int id) {
    // A second pick is ignored while the first one waits in OnGameUpdate or the page is leaving,
    // so the selected task cannot change in between.
    if (triggeranim || ExitAnimationPlaying)
        return;
    askingForLocation_ = false;
    m_fromExit = ExitToMap;
    triggeranim = true;
    // The factor counts down, the reverse of the entry: with four cards the first gets 0.4 and the
    // last 0.1.
    for (int i = 0; i < listOfMapElements.size(); ++i)
        listOfMapElements[i]->playExit(float(listOfMapElements.size() - i) * cardStagger);
    store().CurrentSelectedTask = store().GetCelebrityLocationTask(id);
    CGameFSM::AddEventsTaskAttemped(id);
}

void preCheckinScript::handleMe() const {
    CLog::Add("handleMe Called.....");
    m_GameFSM->LoadMapScene();
}

void preCheckinScript::OnGameUpdate(float dt) {
    TaskPage::OnGameUpdate(dt);
    // The user turned the permission page down: the cards that left for the map come back.
    if (askingForLocation_ && !m_UIManager->isShowingPage(LOCATION_PERM_PAGE)) {
        askingForLocation_ = false;
        m_fromExit = ExitNone;
        animateCheckInTasksEntry();
    }
    if (!triggeranim || !Active)
        return;
    // The frame that fills the timer still returns, so the next step comes one frame later at the
    // earliest. With frames of 0.016 s the first one lifts the timer past 0.009 and the second
    // goes on.
    if (acceptTimer < acceptDelay) {
        acceptTimer += dt;
        return;
    }
    acceptTimer = 0;
    triggeranim = false;
    askingForLocation_ = !CGameFSM::hasAllLocationPermissions();
    if (askingForLocation_)
        m_GameFSM->askForLocation(CGameFSM::loadMapScene);
    else
        PlayExitAnimation();
}

void preCheckinScript::EntryAnimationOver() {
    m_UIManager->HidePage(NO_INPUT_PAGE);
    TaskPage::EntryAnimationOver();
}

void preCheckinScript::ExitAnimationOver() {
    TaskPage::ExitAnimationOver();
    if (m_fromExit == ExitToMap)
        m_GameFSM->ChangeToCelebrityMapActivity();
}

// Leaving by a tab plays no exit; it goes straight to the step that follows one. Overwriting
// m_fromExit first keeps an earlier pick from opening the map.
void preCheckinScript::leaveByTab(ExitCode tab) {
    m_fromExit = tab;
    ExitAnimationOver();
}

#include "moc_checkin_list_page.cpp"
