/*
 * Answers questions about the device and its place, with a fixed answer where the device cannot
 * give one. Calls that may fail go through orFallback, and the editor is handled apart because it
 * gets answers of its own.
 */
#include "backend/device/play_services_checker.h"

#include "app/settings.h"
#include "core/log/colour_log.h"
#include "platform/device.h"

namespace {

bool inEditor() {
    return Device::get().info().isEditor;
}

// Only a DeviceError is replaced by the fallback; other exceptions pass through. The type of the
// fallback is also the type of the result.
template <class Call, class Result>
Result orFallback(Call call, Result fallback) {
    try {
        return call(Device::get());
    } catch (const DeviceError&) {
        return fallback;
    }
}

QList<GeoAddress> addressesAt(double latitude, double longitude) {
    return orFallback([&](Device& device) { return device.getFromLocation(latitude, longitude); },
                      QList<GeoAddress>());
}

} // namespace

bool PlayServicesChecker::IsPlayServicesAvailable() {
    return !inEditor() && orFallback(
                              [](Device& device) {
                                  const int result = device.playServicesStatus();
                                  CLog::Add("Play Services result code " + QString::number(result));
                                  return result == 0;
                              },
                              false);
}

bool PlayServicesChecker::isCountryIndia() {
    if (inEditor())
        return true;
    // An operator code begins with the three digits of the mobile country code, and India has 404
    // and 405. "40510" gives "405"; a failed read gives an empty text and so false.
    const QString country =
        orFallback([](Device& device) { return device.simOperator().left(3); }, QString());
    return country == "404" || country == "405";
}

QString PlayServicesChecker::getMyLocalityName(double latitude, double longitude) {
    // value(0) gives a blank address for an empty list, so the name is then empty.
    return addressesAt(latitude, longitude).value(0).locality;
}

QString PlayServicesChecker::getCityName(double latitude, double longitude) {
    if (!inEditor()) {
        const QList<GeoAddress> found = addressesAt(latitude, longitude);
        if (found.isEmpty())
            return "Failed to retrive city name E01";
        const GeoAddress& place = found.first();
        // Runs from the narrowest name to the widest and takes the first that is filled in. E01
        // means that no address was found, E00 that all four names were empty or that this is the
        // editor.
        for (const QString& name : {place.locality, place.subAdminArea, place.adminArea, place.addressLine}) {
            if (!name.isEmpty())
                return name;
        }
    }
    return "Failed to retrive city name E00";
}

void PlayServicesChecker::OpenPlayServices() {
    const QString package = "com.google.android.play.games";
    // The store page opens only when the app could not be launched; in the editor neither is
    // tried.
    if (!inEditor() && !orFallback([&](Device& device) { return device.launchApp(package); }, false))
        Device::get().openLink(Settings::current().storeAddress + "/store/apps/details?id=" + package);
}
