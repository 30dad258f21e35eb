#include "events/checkin/checkin_card.h"

#include "backend/analytics/analytic_manager.h"
#include "events/store/celebrity_data.h"

void checkinElement::showTask(const CTask& task, bool done) {
    id = task.taskID;
    locationInfo->setText(task.taskDescription);
    rewardInfo->setText(task.taskRewardDescription);
    Task_Image->setTexture(task.TextureTaskIcon);
    checkInButton->setInteractable(!done);
    AlreadyDoneObj->setVisible(done);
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
