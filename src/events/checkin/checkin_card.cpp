/*
 * Fills one check-in card from a task, or switches it to its done or coming-soon look. A press is
 * logged, animated and passed on as a signal carrying the task's id, so whoever built the card
 * decides what happens next.
 */
#include "events/checkin/checkin_card.h"

#include "backend/analytics/analytic_manager.h"
#include "events/store/celebrity_data.h"

void checkinElement::showTask(const CTask& task) {
    id = task.taskID;
    locationInfo->setText(task.taskDescription);
    rewardInfo->setText(task.taskRewardDescription);
    Task_Image->setTexture(task.TextureTaskIcon);
    checkInButton->setInteractable(true);
    AlreadyDoneObj->setVisible(false);
}

void checkinElement::showDone() const {
    checkInButton->setInteractable(false);
    AlreadyDoneObj->setVisible(true);
}

void checkinElement::showComingSoon() const {
    checkInButton->setInteractable(false);
    commingsoon_obj->setVisible(true);
}

void checkinElement::handleCheckIn() {
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::MAP_LIST_PAGE, "checkin_click");
    Buttonclick_animator->play(animationname);
    emit chosen(id);
}

#include "moc_checkin_card.cpp"
