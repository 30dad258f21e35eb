#include "platform/phone/simulated_phone.h"

#include "engine/loop.h"
#include "engine/scene_object.h"
#include "platform/phone/device_figures.h"
#include "platform/phone/places.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

SimulatedPhone::SimulatedPhone(const PhoneOptions& options, QQmlEngine& qml)
    : options_(options), folder_(options.dataFolder), info_(describeDevice(options, folder_)),
      obscured_(folder_, "preferences.dat", Preferences::Storage::Obscured),
      plain_(folder_, "preferences.json", Preferences::Storage::Plain), location_(receiver_),
      window_(options.screen) {
    receiver_.moveTo({options.latitude, options.longitude});
    receiver_.setSwitchedOn(options.location != PhoneOptions::Location::Off);
    setPermission(Permission::FineLocation, options.location != PhoneOptions::Location::Ask);
    // What a service is told is on disk first.
    connect(&http_, &HttpClient::sending, this, &SimulatedPhone::flushPreferences);
    connectWindow();

    QQmlComponent blueprint(&qml, QUrl("qrc:/qt/qml/Marlox/Platform/phone/SystemSheets.qml"));
    if (!blueprint.isReady())
        throw SceneError(blueprint.errorString().simplified());
    sheets_ = qobject_cast<QQuickItem*>(
        blueprint.createWithInitialProperties({{"phone", QVariant::fromValue(this)},
                                               {"adverts", QVariant::fromValue(&adverts_)},
                                               {"parent", QVariant::fromValue(window_.canvas())}}));
}

SimulatedPhone::~SimulatedPhone() {
    window_.disconnect(this);
    destroyObject(sheets_);
    Loop::get().collect();
}

void SimulatedPhone::connectWindow() {
    connect(&window_, &PhoneWindow::turnKeyPressed, this, [this] {
        const bool upright = held_ == Orientation::Portrait;
        turn(upright ? Orientation::Landscape : Orientation::Portrait);
        setToast(upright ? "Phone held sideways" : "Phone held upright");
    });
    connect(&window_, &PhoneWindow::locationKeyPressed, this, [this] {
        receiver_.setSwitchedOn(!receiver_.switchedOn());
        setToast(receiver_.switchedOn() ? "Location on" : "Location off");
    });
    connect(&window_, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        setInBackground(visibility == QWindow::Hidden || visibility == QWindow::Minimized);
    });
}

void SimulatedPhone::setInBackground(bool background) {
    if (background == Loop::get().paused())
        return;
    Loop::get().setFocused(!background);
    Loop::get().setPaused(background);
    flushPreferences();
}

void SimulatedPhone::flushPreferences() {
    obscured_.flush();
    plain_.flush();
}

void SimulatedPhone::requestPermission(const QString& name) {
    if (!hasPermission(name))
        setAskedPermission(name);
}

void SimulatedPhone::answerPermission(bool allowed) {
    setPermission(askedPermission(), allowed);
    setAskedPermission({});
}

void SimulatedPhone::setPermission(const QString& name, bool held) {
    if (held)
        permissions_.insert(name);
    else
        permissions_.remove(name);
}

void SimulatedPhone::setReadingCodes(bool reading) {
    if (!reading)
        codeInView_.clear();
    readingCodes_ = reading;
    emit readingCodesChanged();
}

void SimulatedPhone::setScreenOrientation(Orientation orientation) {
    window_.setOrientation(orientation);
}

QImage SimulatedPhone::captureScreen() {
    emit Loop::get().drawing(1);
    return window_.grabWindow().convertToFormat(QImage::Format_RGB888);
}

void SimulatedPhone::setFailing(Service service, bool failing) {
    failing_.removeAll(service);
    if (failing)
        failing_.append(service);
}

void SimulatedPhone::require(Service service) const {
    if (failing_.contains(service))
        throw DeviceError("the system service does not answer");
}

QString SimulatedPhone::simOperator() {
    require(Service::Sim);
    return options_.sim;
}

QList<GeoAddress> SimulatedPhone::getFromLocation(double latitude, double longitude) {
    require(Service::Geocoder);
    return placesNear(latitude, longitude);
}

int SimulatedPhone::playServicesStatus() {
    require(Service::PlayServices);
    return options_.playServices ? 0 : 1;
}

Future<QString> SimulatedPhone::queryRank(const QString& /*leaderboard*/) {
    Future<QString> answer;
    answer.resolve("No game services are connected");
    return answer;
}

bool SimulatedPhone::launchApp(const QString& package) {
    require(Service::AppLaunch);
    if (apps_.contains(package))
        setToast("Opening " + package);
    return apps_.contains(package);
}

int SimulatedPhone::apiLevel() {
    require(Service::ApiLevel);
    return 29;
}

void SimulatedPhone::openLink(const QString& url) {
    openedLinks_.append(url);
    setToast("Opening " + url);
    emit linkOpened(QUrl(url));
}

void SimulatedPhone::share(const QString& text, const QString& file) {
    setSharedText(text);
    setSharedFile(file);
}

void SimulatedPhone::sendAnalyticsEvent(const QString& name, const QVariantMap& parameters) {
    const QJsonObject event{{"event", name}, {"parameters", QJsonObject::fromVariantMap(parameters)}};
    folder_.append("analytics.jsonl", QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n');
}

void SimulatedPhone::quit() {
    quitRequested_ = true;
    emit quitting();
}

#include "moc_simulated_phone.cpp"
