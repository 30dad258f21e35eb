#pragma once

#include <QString>

/// The app's calls into the phone's system services. A failure never reaches the caller: each has a fallback.
class PlayServicesChecker {
public:
    static bool IsPlayServicesAvailable();
    /// Whether the SIM belongs to the event region.
    static bool isCountryIndia();
    /// Empty when there is none.
    static QString getMyLocalityName(double latitude, double longitude);
    static QString getCityName(double latitude, double longitude);
    /// Starts the games app, or opens its page in the store.
    static void OpenPlayServices();
};
