/*
 * Runs the map scene around the selected task. Awake chooses the kind of map and places the
 * destination; after that each position passes through checkIfPlayerIsInZone to a throttled
 * refresh of the distance text and of the in-zone and out-of-zone objects. Submitting, going back
 * and returning to the main scene all pass through unloadMaps, which lets only the first of them
 * act.
 */
#include "events/checkin/location_interactor.h"

#include "backend/analytics/analytic_manager.h"
#include "backend/device/play_services_checker.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "core/text/number_text.h"
#include "engine/game_time.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"
#include "platform/pref_store.h"

namespace {
constexpr float zoneCheckInterval = 0.5F;
} // namespace

// The pointer is cleared only if it still refers to this object, so a controller that awoke before
// this one was destroyed stays registered.
locationInteractor::~locationInteractor() {
    if (instance == this)
        instance = nullptr;
}

void locationInteractor::Awake() {
    instance = this;
    curMapType = PlayServicesChecker::IsPlayServicesAvailable() ? MapTypes::GoogleMaps : MapTypes::SlippyMaps;
    for (QQuickItem* object : std::as_const(objectsForGoogleMaps))
        object->setVisible(curMapType == MapTypes::GoogleMaps);
    for (QQuickItem* object : std::as_const(objectsForSlippyMaps))
        object->setVisible(curMapType == MapTypes::SlippyMaps);

    const CGameFSM& fsm = *CGameFSM::S_FSM;
    const TaskPtr task = fsm.m_CelebrityManager->CurrentSelectedTask;
    GMapsObj->setRadiusKm(fsm.DistanceInKMRequiredForTasksCompletion);
    // Returning here skips ShowMap, so the position feed stays off and the message is not replaced
    // by a distance.
    if (!task) {
        nerestDistText->setText("No place is selected.");
        return;
    }
    const TaskPlace place = TaskPlace::parse(task->taskLocation);
    destination_ = {float(place.latitude), float(place.longitude)};
    setNearestDestNameText(task->taskDescription);
    GMapsObj->ShowMap();
    GMapsObj->AddMarker(float(destination_.latitude), float(destination_.longitude), task->taskDescription);
}

// For example, 0.35 gives "350 Meters Away" and 12 gives "10+ Kilometers Away". Exactly 10 is
// still written with its decimals.
QString locationInteractor::distanceText(double km) {
    if (km < 1)
        return QString::number(km * 1000, 'f', 0) + " Meters Away";
    return (km > 10 ? "10+" : twoDecimals(km)) + " Kilometers Away";
}

void locationInteractor::setNearestDistText(double km) const {
    nerestDistText->setText(distanceText(km));
}

void locationInteractor::checkIfPlayerIsInZone() {
    checkForDistances(destination_.distanceInKm(curLatitude, curLongitude));
}

void locationInteractor::checkForDistances(double distance) {
    // Each call adds the time of the current frame, so the interval is right only with one call
    // per frame. A second caller would make it run out twice as fast.
    zoneUpdaterTimer += Time::deltaTime();
    if (zoneUpdaterTimer < zoneCheckInterval)
        return;
    zoneUpdaterTimer = 0;
    setNearestDistText(distance);
    showZone(distance <= CGameFSM::S_FSM->DistanceInKMRequiredForTasksCompletion);
}

void locationInteractor::showZone(bool reached) {
    inZone = reached || (Device::get().info().isEditor && EditorSuccessOnMap);
    VicObj->setVisible(inZone);
    nonVicObj->setVisible(!inZone);
}

bool locationInteractor::unloadMaps() {
    // The exchange sets the flag and tests its old value in one step, so only the first call goes
    // on. The same flag stops GMapsInteractor::Update from feeding further positions.
    if (std::exchange(GMapsObj->mapDismmissed, true))
        return false;
    PrefStore::SetInt("PopupFeedbackForMap", 1);
    CGameFSM::UnLoadMapScene();
    return true;
}

void locationInteractor::succesZone() {
    if (!unloadMaps())
        return;
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::CHECK_IN_PAGE, "submit_click");
    UIManager::S_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    CGameFSM::S_FSM->sendScoreToGPlay(-1);
}

void locationInteractor::backclick() {
    if (!unloadMaps())
        return;
    CGameFSM::S_FSM->ChangeToMapliststate();
    CAnalyticManager::ScreenCancel(CAnalyticManager::CHECK_IN_PAGE);
}

void locationInteractor::handleGoToMainScene() {
    if (!unloadMaps())
        return;
    CAnalyticManager::ScreenCancel(CAnalyticManager::CHECK_IN_PAGE);
    CAnalyticManager::ScreenVisit(CAnalyticManager::CELEBRITY_ACTIVITY_PAGE, CAnalyticManager::CHECK_IN_PAGE);
}

#include "moc_location_interactor.cpp"
