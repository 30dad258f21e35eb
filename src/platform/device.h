#pragma once

#include "engine/routine.h"

#include <QImage>
#include <QVariantMap>

#include <stdexcept>

class AdvertService;
class DataFolder;
class DynamicLinkService;
class HttpClient;
class LocationService;
class Preferences;
class SocialService;

/// A call into the operating system failed.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Permission {
inline constexpr const char* FineLocation = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr const char* Camera = "android.permission.CAMERA";
} // namespace Permission

enum class Orientation { Portrait, Landscape };

struct DeviceInfo {
    QString uniqueIdentifier;
    QString appVersion;
    int processorCount = 0;
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
    /// The app behaves as inside the editor.
    bool isEditor = false;
};

struct GeoAddress {
    QString locality;
    QString subAdminArea;
    QString adminArea;
    QString addressLine;
};

/// Everything the app needs from a phone. A port is one more implementation of this class.
class Device {
public:
    Device();
    virtual ~Device();
    Q_DISABLE_COPY_MOVE(Device)
    static Device& get();

    virtual const DeviceInfo& info() const = 0;

    // Storage and network
    virtual const DataFolder& dataFolder() const = 0;
    virtual Preferences& obscuredPreferences() = 0;
    virtual Preferences& plainPreferences() = 0;
    virtual HttpClient& http() = 0;

    // Location and permissions
    virtual LocationService& location() = 0;
    virtual bool hasPermission(const QString& name) const = 0;
    /// Asks the user; the answer shows in hasPermission.
    virtual void requestPermission(const QString& name) = 0;

    // The camera's code reader
    virtual void setReadingCodes(bool reading) = 0;
    /// The decoded text; empty while no code is in view.
    virtual QString codeInView() const = 0;

    // The screen
    virtual QSize screenSize() const = 0;
    virtual Orientation screenOrientation() const = 0;
    virtual void setScreenOrientation(Orientation orientation) = 0;
    /// How the user holds the device.
    virtual Orientation physicalOrientation() const = 0;
    virtual void setKeepAwake(bool awake) = 0;
    virtual QImage captureScreen() = 0;

    // System services; each may throw DeviceError
    virtual QString simOperator() = 0;
    virtual QList<GeoAddress> getFromLocation(double latitude, double longitude) = 0;
    /// 0 when the game services can be used.
    virtual int playServicesStatus() = 0;
    /// Asks the game services for the player's rank on a board. The answer is the error of a failed query.
    virtual Future<QString> queryRank(const QString& leaderboard) = 0;
    /// False when the app is not installed.
    virtual bool launchApp(const QString& package) = 0;
    virtual int apiLevel() = 0;

    // The world outside
    virtual void openLink(const QString& url) = 0;
    /// Opens the share sheet with a text and a picture file.
    virtual void share(const QString& text, const QString& file) = 0;
    virtual AdvertService& adverts() = 0;
    virtual SocialService& social() = 0;
    virtual DynamicLinkService& dynamicLinks() = 0;
    virtual void sendAnalyticsEvent(const QString& name, const QVariantMap& parameters) = 0;
    /// The app ends after this frame.
    virtual void quit() = 0;
};
