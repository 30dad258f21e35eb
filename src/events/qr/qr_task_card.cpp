/*
 * Fills one card of the QR list and passes its clicks to the list page with the task's ID. The
 * list sets m_Parent and then calls either showTask or showPlaceholder on a newly added card.
 */
#include "events/qr/qr_task_card.h"

#include "events/qr/qr_list_page.h"
#include "events/store/celebrity_data.h"

void qrScanElement::showTask(const CTask& task, bool done) {
    id = task.taskID;
    locationInfo->setText(task.taskLocationDescription);
    Step_1_text->setText(task.taskStep1Description);
    Step_2_text->setText(task.taskStep2Description);
    Step_3_text->setText(task.taskStep3Description);
    Task_Image->setTexture(task.TextureTaskIcon);
    // A finished task only loses its scan button; its steps can still be opened.
    scanButton->setInteractable(!done);
    AlreadyDoneObj->setVisible(done);
}

void qrScanElement::showPlaceholder() const {
    // showTask does not make NormalObj visible again, so a placeholder card is not meant for
    // reuse.
    NormalObj->setVisible(false);
    AlreadyDoneObj->setVisible(true);
}

void qrScanElement::OnScanClick() const {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::QR_LIST_PAGE, "scan_Click");
    m_Parent->onScanClick(id);
}

void qrScanElement::OnStepsClick() const {
    m_Parent->onStepsClick(id);
}

#include "moc_qr_task_card.cpp"
