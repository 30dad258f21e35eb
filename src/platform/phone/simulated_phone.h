#pragma once

#include "engine/scene_ref.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/location_service.h"
#include "platform/phone/phone_options.h"
#include "platform/phone/phone_window.h"
#include "platform/phone/position_source.h"
#include "platform/phone/simulated_adverts.h"
#include "platform/phone/simulated_social.h"
#include "platform/preferences.h"

#include <QQuickItem>

/// A phone in a desktop window. It draws the system's own sheets over the app, and its calls can be made
/// to fail.
class SimulatedPhone : public QObject, public Device {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the one phone")
    /// The permission that the prompt asks for; empty while there is no prompt.
    BOUND_PROPERTY(QString, askedPermission, setAskedPermission, "")
    Q_PROPERTY(bool readingCodes READ readingCodes NOTIFY readingCodesChanged)
    /// A line that the phone shows for a moment.
    BOUND_PROPERTY(QString, toast, setToast, "")
    /// What the share sheet offers; the file is empty while there is no sheet.
    BOUND_PROPERTY(QString, sharedFile, setSharedFile, "")
    BOUND_PROPERTY(QString, sharedText, setSharedText, "")

public:
    enum class Service { Sim, Geocoder, PlayServices, AppLaunch, ApiLevel };

    SimulatedPhone(const PhoneOptions& options, QQmlEngine& qml);
    ~SimulatedPhone() override;

    // The user's side of the phone
    PhoneWindow& window() { return window_; }
    SimulatedPositionSource& receiver() { return receiver_; }
    Q_INVOKABLE void answerPermission(bool allowed);
    void setPermission(const QString& name, bool held);
    void turn(Orientation orientation) { held_ = orientation; }
    /// Until another text is held up, or the reader stops.
    Q_INVOKABLE void holdUpCode(const QString& text) { codeInView_ = text; }
    void setInBackground(bool background);
    void setFailing(Service service, bool failing);
    void installApp(const QString& package) { apps_.insert(package); }

    // What the app did
    bool quitRequested() const { return quitRequested_; }
    bool readingCodes() const { return readingCodes_; }
    bool keptAwake() const { return keptAwake_; }
    QStringList openedLinks() const { return openedLinks_; }

    const DeviceInfo& info() const override { return info_; }
    const DataFolder& dataFolder() const override { return folder_; }
    Preferences& obscuredPreferences() override { return obscured_; }
    Preferences& plainPreferences() override { return plain_; }
    HttpClient& http() override { return http_; }

    LocationService& location() override { return location_; }
    bool hasPermission(const QString& name) const override { return permissions_.contains(name); }
    void requestPermission(const QString& name) override;

    void setReadingCodes(bool reading) override;
    QString codeInView() const override { return readingCodes_ ? codeInView_ : QString(); }

    QSize screenSize() const override { return window_.size(); }
    Orientation screenOrientation() const override { return window_.orientation(); }
    void setScreenOrientation(Orientation orientation) override;
    Orientation physicalOrientation() const override { return held_; }
    void setKeepAwake(bool awake) override { keptAwake_ = awake; }
    QImage captureScreen() override;

    QString simOperator() override;
    QList<GeoAddress> getFromLocation(double latitude, double longitude) override;
    int playServicesStatus() override;
    Future<QString> queryRank(const QString& leaderboard) override;
    bool launchApp(const QString& package) override;
    int apiLevel() override;

    void openLink(const QString& url) override;
    void share(const QString& text, const QString& file) override;
    SimulatedAdverts& adverts() override { return adverts_; }
    SimulatedSocial& social() override { return social_; }
    DynamicLinkService& dynamicLinks() override { return social_; }
    void sendAnalyticsEvent(const QString& name, const QVariantMap& parameters) override;
    void quit() override;

signals:
    void quitting();
    void readingCodesChanged();
    void linkOpened(const QUrl& url);

private:
    void connectWindow();
    void flushPreferences();
    void require(Service service) const;

    PhoneOptions options_;
    DataFolder folder_;
    DeviceInfo info_;
    Preferences obscured_;
    Preferences plain_;
    HttpClient http_;
    SimulatedPositionSource receiver_;
    LocationService location_;
    SimulatedAdverts adverts_;
    SimulatedSocial social_;
    PhoneWindow window_;
    QQuickItem* sheets_ = nullptr;
    QSet<QString> permissions_;
    QSet<QString> apps_;
    QList<Service> failing_;
    QStringList openedLinks_;
    Orientation held_ = Orientation::Portrait;
    QString codeInView_;
    bool readingCodes_ = false;
    bool keptAwake_ = false;
    bool quitRequested_ = false;
};
