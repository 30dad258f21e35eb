/*
 * Connects scene components to the social and dynamic link services. Launches and resumes both go
 * through reportOpening, which initialises the social service if necessary and then activates the
 * app, asks for its link and logs the event. Dynamic links are only written to the logs.
 */
#include "backend/social/social_hooks.h"

#include "core/log/colour_log.h"
#include "engine/log.h"
#include "platform/device.h"
#include "platform/outside_services.h"

#include <QUrl>

namespace {

void reportDeepLink(const QString& url) {
    // A failing report is logged and goes no further, so it cannot disturb the service's callback.
    try {
        if (!url.isEmpty())
            Device::get().social().LogAppEvent("FBAppDeepLink___" + url, 1);
    } catch (const DeviceError& error) {
        Log::line(QStringLiteral("-->> Some error in facebook <<-- ") + error.what());
    }
}

void reportOpening(const char* event) {
    SocialService& service = Device::get().social();
    // This may run after reportOpening has returned, so event must point to text that lasts; both
    // callers pass string literals.
    const auto report = [&service, event] {
        service.ActivateApp();
        service.GetAppLink(reportDeepLink);
        service.LogAppEvent(event, 1);
    };
    if (service.IsInitialized())
        report();
    else
        service.Init(report);
}

// The event carries nothing but the link.
void logDynamicLink(const QString& received) {
    const QUrl url(received);
    Log::line("Received dynamic link " + received);
    CLog::Add("Dynamic link URL " + url.toString(QUrl::FullyEncoded));
    CLog::Add("Dynamic link " + url.toDisplayString());
}

} // namespace

void CFacebook::Start() {
    reportOpening("FBAppLaunch");
}

void CFacebook::OnApplicationPause(bool paused) {
    if (!paused)
        reportOpening("FBAppOpenOnSleep");
}

void CFirebaseHelper::Start() {
    DynamicLinkService& service = Device::get().dynamicLinks();
    // The link handler is installed only once the dependencies are reported as available.
    service.CheckAndFixDependenciesAsync([&service](int status) {
        if (status == DynamicLinkService::available)
            service.setLinkHandler(logDynamicLink);
        else
            Log::line(QStringLiteral("Could not resolve all Firebase dependencies: %1").arg(status));
    });
}

#include "moc_social_hooks.cpp"
