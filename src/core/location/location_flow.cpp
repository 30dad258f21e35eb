/*
 * Obtains the device's position and then carries out what the user was waiting for. askForLocation
 * stores that action and shows the permission page. OnHavingAllLocationPermissions runs it at once
 * when the service is running, or else lets InitGPS start the service and wait. Both ways end in
 * performLocationAction, which reads the stored action. The other methods use the position: for
 * the coordinates in the profile, for the number of tasks in reach, and for the locality on the
 * sign-up and edit pages.
 */
#include "backend/account/city_auto_fill.h"
#include "backend/analytics/analytic_manager.h"
#include "backend/device/play_services_checker.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "core/text/number_text.h"
#include "events/games/mini_game_page.h"
#include "events/store/celebrity_manager.h"
#include "events/tasks/task_place.h"
#include "platform/device.h"
#include "platform/location_service.h"

namespace {

using Analytics = CAnalyticManager;
using Status = LocationService::Status;

// Waits of one second each, so a start is given about 20 seconds.
constexpr int startUpWaits = 20;

LocationService& service() {
    return Device::get().location();
}

void openGameConfirmation(CGameFSM& fsm) {
    CCelebrityManager& store = *fsm.m_CelebrityManager;
    for (const TaskPtr& task : store.tasksOf(fsm.currselectedID)) {
        // There is no break, so of several games the last one in the list is taken.
        if (task->isGame())
            fsm.Gme_TaskID = task->taskID;
    }
    store.CurrentSelectedTask = store.GetCelebrityGameTask(fsm.Gme_TaskID);
    // The page gets its task before it is shown.
    if (auto* page = fsm.m_UIManager->GetPagebyID<MiniGamePage>(UIPage::GAMEPLAY_CONFIRMATION_PAGE))
        page->taskID = fsm.Gme_TaskID;
    fsm.m_UIManager->ShowPage(UIPage::GAMEPLAY_CONFIRMATION_PAGE);
    fsm.m_UIManager->HidePage(UIPage::CELEBRITY_ACTIVITY_PAGE);
    fsm.m_UIManager->HidePage(UIPage::MAIN_HUD_PAGE);
    Analytics::ScreenVisit(Analytics::GAMEPLAY_CONFIRMATION_PAGE, Analytics::CELEBRITY_ACTIVITY_PAGE);
}

} // namespace

// Both are needed: the app's permission for a fine location, and a service that the user has left
// enabled.
bool CGameFSM::hasAllLocationPermissions() {
    return Device::get().hasPermission(Permission::FineLocation) && service().isEnabledByUser();
}

void CGameFSM::askForLocation(OnHavingLocationPermission action) {
    currentActionToDoOnLocationPermission = action;
    m_UIManager->ShowPage(UIPage::LOCATION_PERM_PAGE);
}

// Does nothing while the service is running or starting, so repeated calls do no harm.
void CGameFSM::enableUserLocationService() {
    const Status status = service().status();
    // In the editor too: without a fix every task would be out of reach there.
    if (status != Status::Running && status != Status::Initializing && hasAllLocationPermissions())
        service().start();
}

void CGameFSM::OnHavingAllLocationPermissions() {
    // The editor acts at once, whatever the status of the service.
    if (service().status() == Status::Running || Device::get().info().isEditor)
        performLocationAction();
    else
        StartGPSTracking();
}

void CGameFSM::StartGPSTracking() {
    StartRoutine(InitGPS());
}

Routine CGameFSM::InitGPS() {
    // The way into a new event has no screen of its own to wait on, or to stay on after a failure.
    const bool joining = currentActionToDoOnLocationPermission == loadCelebrityActivityOnNewTask;
    if (joining)
        m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    // Compared again after the waits. If eventVisit has changed by then, the action belongs to a
    // visit that is over and is dropped.
    const int visit = eventVisit;
    if (service().isEnabledByUser())
        service().start();
    int waits = startUpWaits;
    // The status is read before each wait, so a service that is ready at once costs no time. One
    // that needs three waits leaves the loop with 17 left; 0 left counts as a failed start.
    for (; waits > 0 && service().status() == Status::Initializing; --waits)
        co_await Wait::seconds(1);
    if (visit != eventVisit)
        co_return;
    // The user may have switched the service off during the waits, so that is asked again. After a
    // failure only the way into a new event has to leave, since it alone put up the loading page.
    if (waits > 0 && service().status() == Status::Running && service().isEnabledByUser())
        performLocationAction();
    else if (joining)
        LeaveEvents();
}

// Starts the service with no loading page and no action afterwards; the routine ends when the
// start is over or the waits are used up.
Routine CGameFSM::silentOnHavingLocationPermission() {
    service().start();
    for (int waits = startUpWaits; waits > 0 && service().status() == Status::Initializing; --waits)
        co_await Wait::seconds(1);
}

void CGameFSM::setUpGPS() {
    if (!hasAllLocationPermissions() || service().status() == Status::Running)
        return;
    // Replaces any action left from an earlier request, so that starting the service here does not
    // open a page.
    currentActionToDoOnLocationPermission = simpleCheck;
    OnHavingAllLocationPermissions();
}

void CGameFSM::performLocationAction() {
    switch (currentActionToDoOnLocationPermission) {
    case simpleCheck:
        break;
    case loadCelebrityActivityOnNewTask:
        joinLiveEvent();
        break;
    case loadMapScene:
        // The activity page goes first, so that it does not stay over the map.
        m_UIManager->HidePage(UIPage::CELEBRITY_ACTIVITY_PAGE);
        LoadMapScene();
        break;
    case loadQRList:
        ChangeToQRliststate();
        break;
    case loadMapList:
        ChangeToMapliststate();
        break;
    case loadGamePage:
        openGameConfirmation(*this);
        break;
    case loadLocationNameOnProfile:
        // The user may have left the tab while the service was starting.
        if (currentKey() != CGameState::PLAYER_PROFILE_STATE)
            break;
        m_UIManager->ShowPage(UIPage::PROFILE_PAGE);
        Analytics::ScreenVisit(Analytics::PROFILE_PAGE, Analytics::CELEBRITY_ACTIVITY_PAGE);
        break;
    case loadLocationNameOnSignUp:
        loadNameOnEditProfile();
        break;
    }
}

UserCurrentLocation CGameFSM::GetUserCurrentLocation() {
    // The last fix is read without a look at the service's status.
    const LocationService::Fix fix = service().lastData();
    return {fix.latitude, fix.longitude, PlayServicesChecker::getCityName(fix.latitude, fix.longitude)};
}

void CGameFSM::AddLocationDataInUserProfile() const {
    // A single space means no permission, an empty string means permission but no running service,
    // and anything else is the number of degrees.
    const auto text = [](float degrees) {
        if (!hasAllLocationPermissions())
            return QStringLiteral(" ");
        return service().status() == Status::Running ? decimalText(degrees) : QString();
    };
    m_userprofile->latitude = text(service().lastData().latitude);
    m_userprofile->longitude = text(service().lastData().longitude);
}

// Counts the QR and check-in tasks in reach of the given position, or of the current one when none
// is given. Counting has a side effect: the tasks in reach are marked for icon download. Without a
// selected celebrity the profile is left as it was.
void CGameFSM::setUserProfileTournamentTaskStatus(const std::optional<UserCurrentLocation>& location) const {
    const CelebrityPtr celebrity = m_CelebrityManager->CurrentSelectedCelebrity;
    if (!celebrity)
        return;
    const UserCurrentLocation from = location ? *location : GetUserCurrentLocation();
    const auto countInReach = [&](const QList<TaskPtr>& tasks, int cap) {
        int count = 0;
        for (const TaskPtr& task : tasks) {
            const TaskPlace place = TaskPlace::parse(task->taskLocation);
            if (place.distanceInKm(from.Latitude, from.Longitude) <= DistanceInKMRequiredForTasks) {
                ++count;
                setTournamentTaskIconToDownload(*task);
            }
        }
        // The celebrity's own count is the cap, and a negative cap acts as 0: with 5 tasks in
        // reach, a cap of 3 gives 3 and a cap of -1 gives 0.
        return std::min(count, std::max(cap, 0));
    };
    m_userprofile->TournamentStartData = {
        countInReach(m_CelebrityManager->m_currentCelebrityQRTask, celebrity->celebrityQRCount),
        countInReach(m_CelebrityManager->m_currentCelebrityLocationTask, celebrity->celebrityCheckinCount)};
}

// The value -1 means not counted yet. countInReach gives 0 or more, so a count of 0 still tells
// that the start location was set.
bool CGameFSM::hasSetStartLocation() const {
    return m_userprofile->TournamentStartData.m_numberOfCheckinTasksAvailable != -1;
}

// The counts are worked out once; when they are already there, the user goes straight on to the
// activity page.
void CGameFSM::SetStartLocationDetectionAfterSignUp() {
    if (hasSetStartLocation()) {
        ChangeToCelebrityActivity();
        return;
    }
    // Without a stored sign-up position the current one is used.
    setUserProfileTournamentTaskStatus(signUpLocation);
    doOnceprofileSaveForStartDetection = true;
    m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    StartRoutine(m_NetworkManager->UpdateProfile());
}

// Tasks are matched by id, so one that is listed under two live celebrities is marked in both
// lists.
void CGameFSM::setTournamentTaskIconToDownload(const CTask& task) const {
    for (const CelebrityPtr& celebrity :
         std::as_const(m_CelebrityManager->m_CelebrityData->m_lstOfCelebrity)) {
        for (const TaskPtr& candidate : std::as_const(celebrity->m_celebrityActiveTaskList)) {
            if (celebrity->m_TournamnetIsLive && candidate->taskID == task.taskID)
                candidate->m_DownloadIcon = true;
        }
    }
}

void CGameFSM::loadNameOnEditProfile() {
    const UserCurrentLocation here = GetUserCurrentLocation();
    // Stored before the locality is checked, so the position is kept even when no name is found.
    // The city name stays empty.
    signUpLocation = UserCurrentLocation{here.Latitude, here.Longitude};
    const QString locality = PlayServicesChecker::getMyLocalityName(here.Latitude, here.Longitude);
    if (locality.isEmpty())
        return;
    // The cast gives null for a missing page and for one that takes no city name, and both are
    // skipped.
    for (const auto key : {UIPage::SignUp_PAGE, UIPage::EDIT_PROFILE_PAGE}) {
        if (auto* page = dynamic_cast<CityAutoFill*>(m_UIManager->GetPagebyID(key)))
            page->setCityNameUsingAutoFill(locality);
    }
}

// Only asks; the outcome is read through hasAllCameraPermissions.
void CGameFSM::askForCameraPermission() {
    Device::get().requestPermission(Permission::Camera);
}

bool CGameFSM::hasAllCameraPermissions() {
    return Device::get().hasPermission(Permission::Camera);
}
