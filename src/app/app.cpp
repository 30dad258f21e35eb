#include "app/app.h"

#include "core/scenes/scene_loader.h"
#include "engine/random.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <csignal>

namespace {

struct SceneFile {
    const char* name;
    const char* file;
};

constexpr SceneFile sceneFiles[] = {
    {SceneName::Main, "app/MarloxScene.qml"},
    {SceneName::Runner, "runner/control/ClassicRunnerScene.qml"},
    {SceneName::Map, "events/checkin/map/MapScene.qml"},
    {SceneName::Pool, "events/games/PoolScene.qml"},
};

QUrl sourceOf(const SceneFile& scene) {
    return {QStringLiteral("qrc:/qt/qml/Marlox/") + scene.file};
}

} // namespace

App::Qml::Qml() {
    addImportPath("qrc:/qt/qml");
    // The main scene's types load on another thread while the phone starts its graphics driver.
    new QQmlComponent(this, sourceOf(sceneFiles[0]), QQmlComponent::Asynchronous, this);
}

void App::prepareProcess(bool useDisplay) {
    // A peer that hangs up, or a file-size limit, is an error for the call that meets it and not the end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication::setApplicationName("marlox");
    QGuiApplication::setApplicationDisplayName("Marlox Racing");
    if (!useDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

App::App(const Settings& settings) : phone_(settings.phone, qml_), scenes_(qml_, *phone_.window().canvas()) {
    Settings::setCurrent(settings);
    Random::seed(settings.seed.value_or(QRandomGenerator::system()->generate64()));
    for (const SceneFile& scene : sceneFiles)
        scenes_.declare(scene.name, sourceOf(scene));
    scenes_.loadMain(SceneName::Main);
}
