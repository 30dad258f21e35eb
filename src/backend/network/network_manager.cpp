/*
 * Holds what the other sections of the client share: the global instance, the player's form
 * fields, the GET and POST calls, and the no-internet page. A failure sets requestFailed_ and
 * shows the page; a later success hides it once no failure is left.
 */
#include "backend/network/network_manager.h"

#include "app/settings.h"
#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "platform/device.h"
#include "platform/pref_store.h"

CNetworkManager::CNetworkManager() : MaxAllowedDate(Settings::current().lastWinnerDay) {
    NetworkManager = this;
}

CNetworkManager::~CNetworkManager() {
    NetworkManager = nullptr;
}

// The methods that show pages or change state use these two pointers without a check, so they must
// not run before this.
void CNetworkManager::Awake() {
    m_GameFSM = CGameFSM::S_FSM;
    m_UIManager = UIManager::S_UIManager;
}

QString CNetworkManager::playerId() {
    return PrefStore::GetString("PlayerID");
}

HttpFields CNetworkManager::playerForm() {
    // Keep uid first: DeletePlayerProfile takes just the first field of this form.
    return {{"uid", playerId()}, {"udi", Device::get().info().uniqueIdentifier.left(16)}};
}

Future<HttpReply> CNetworkManager::get(const ServiceUrl& url) {
    return Device::get().http().get(url.text());
}

Future<HttpReply> CNetworkManager::post(const ServiceUrl& url, const HttpFields& form,
                                        const HttpFields& headers) {
    return Device::get().http().post(url.text(), form, headers);
}

void CNetworkManager::failRequest() {
    showNoInternet();
    CAnalyticManager::ScreenVisit(CAnalyticManager::NO_INTERNET_PAGE);
}

void CNetworkManager::showNoInternet() {
    // Set here and not in failRequest, so that takeFailure also reports failures that show the
    // dialog alone.
    requestFailed_ = true;
    m_UIManager->ShowPage(UIPage::NO_INTERNET_PAGE);
}

void CNetworkManager::failAtAttemptLimit(NetworkCallType kind) {
    // With the count at the limit, ErrorHappens goes to failRequest a frame later, whatever the
    // kind.
    m_NetworkCallAttempt = attemptLimit;
    StartRoutine(WaitForSomeTimeSec(kind));
}

void CNetworkManager::requestSucceeded() {
    m_GameFSM->loading->setVisible(false);
    if (!requestFailed_ && failedPosts_.isEmpty())
        m_UIManager->HidePage(UIPage::NO_INTERNET_PAGE);
}

Routine CNetworkManager::WaitForSomeTimeSec(NetworkCallType kind) {
    co_await Wait::nextFrame();
    ErrorHappens(kind);
}

#include "moc_network_manager.cpp"
