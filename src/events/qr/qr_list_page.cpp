/*
 * Builds the list of a celebrity's QR tasks as carousel cards and leads from a card to the task's
 * code or to its steps. The cards report clicks back with their task ID, and the page stores the
 * matching task as the selected one, which the steps page, the code page and the scanner then
 * read. The cards live from Init to DeInit; icons that arrive in between are put on the existing
 * cards.
 */
#include "events/qr/qr_list_page.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "events/qr/qr_task_card.h"
#include "events/store/celebrity_manager.h"
#include "events/tasks/task_icons.h"
#include "events/tasks/task_picker.h"

void preQrScanScript::Init() {
    TaskPage::Init();
    triggeranim = false;
    acceptTimer = 0;
    make_qr_scanelement();
    CMainHUDUIPage::get().showBackButton();
}

void preQrScanScript::DeInit() {
    TaskPage::DeInit();
    // Init adds a full set of cards at every showing, so the old ones have to go or the list would
    // double.
    carousel->clear();
}

void preQrScanScript::EntryAnimationOver() {
    TaskPage::EntryAnimationOver();
    m_UIManager->HidePage(NO_INPUT_PAGE);
}

void preQrScanScript::make_qr_scanelement() {
    const CelebrityPtr celebrity = store().CurrentSelectedCelebrity;
    // A null entry in the order is a slot without a task and becomes a placeholder card. Without a
    // selected celebrity, zero slots are asked for.
    const QList<TaskPtr> order = TaskPicker::nearDevice(store().m_currentCelebrityQRTask)
                                     .qrSlots(celebrity ? celebrity->celebrityQRCount : 0);
    m_bydefault_comingsoon->setVisible(order.isEmpty());
    if (order.isEmpty())
        return;

    for (const TaskPtr& task : order) {
        auto* card = carousel->add<qrScanElement>(scrollElementObj, task ? CardCarousel::Dot::With
                                                                         : CardCarousel::Dot::Without);
        card->m_Parent = this;
        if (!task) {
            card->showPlaceholder();
            continue;
        }
        // Called for each real task before the single icon request below the loop.
        m_GameFSM->setTournamentTaskIconToDownload(*task);
        // Either source is enough to lock the card: the user's own profile or a nonzero status on
        // the task itself.
        const bool doneByUser =
            m_GameFSM->getTaskStatusFromUserProfile(*task) == CUserCelebrityTaskData::done;
        card->showTask(*task, doneByUser || task->taskStatus != 0);
    }
    carousel->open();
    m_GameFSM->m_NetworkManager->GetLiveTaskIconForCurrentCelebrity();
}

void preQrScanScript::refreshIcons() {
    showTaskIcons(carousel->cards<qrScanElement>(), &qrScanElement::Task_Image,
                  store().m_currentCelebrityQRTask);
}

void preQrScanScript::select(int id) {
    CGameFSM::AddEventsTaskAttemped(id);
    store().CurrentSelectedTask = store().GetCelebrityQRTask(id);
}

void preQrScanScript::onScanClick(int id) {
    // The task must be selected before the flag is set, since the page change in OnGameUpdate
    // relies on it.
    select(id);
    triggeranim = true;
}

void preQrScanScript::onStepsClick(int id) {
    select(id);
    m_UIManager->ShowPage(QR_TASK_NOTIFICATIONPOPUP_PAGE);
    m_UIManager->HidePage(QR_LIST_PAGE);
}

void preQrScanScript::handleClose() {
    m_GameFSM->ChangeToCelebrityActivity();
    m_UIManager->HidePage(QR_LIST_PAGE);
}

void preQrScanScript::OnGameUpdate(float dt) {
    TaskPage::OnGameUpdate(dt);
    if (!triggeranim || !Active)
        return;
    // Holds the change back by one frame: with acceptTimer at 0, the first update adds dt and
    // returns, and the next one goes on. Init sets it to 0 again for the next showing.
    if (acceptTimer <= 0) {
        acceptTimer += dt;
        return;
    }
    triggeranim = false;
    m_GameFSM->ChangeToCelebrityQRCodeActivity();
    m_UIManager->ShowPage(Generate_QR_Code_Page);
    m_UIManager->HidePage(QR_LIST_PAGE);
}

#include "moc_qr_list_page.cpp"
