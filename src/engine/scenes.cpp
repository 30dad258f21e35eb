/*
 * Builds scenes from their declared sources and keeps them by name. The main scene loads at once;
 * later loads and unloads queue until the Loop signals the end of a frame, after its hooks and
 * routines.
 */
#include "engine/scenes.h"

#include "engine/loop.h"
#include "engine/scene_object.h"

#include <QQmlEngine>

namespace {
Scenes* theScenes = nullptr;
}

Scenes::Scenes(QQmlEngine& qml, QQuickItem& screen) : qml_(qml), screen_(screen), slot_(&screen) {
    theScenes = this;
    connect(&Loop::get(), &Loop::frameEnded, this, &Scenes::serveRequests);
}

Scenes::~Scenes() {
    for (const auto& scene : std::as_const(loaded_))
        destroyObject(scene);
    // Added scenes go first: they refer to the main one.
    if (slot_ != &screen_)
        qDeleteAll(slot_->childItems());
    // Destroying only queues the scenes; this deletes them without waiting for another frame.
    Loop::get().collect();
    theScenes = nullptr;
}

Scenes& Scenes::get() {
    return *theScenes;
}

QQuickItem* Scenes::loadMain(const QString& name) {
    QQuickItem* scene = load(name, &screen_);
    if (const auto found = findInScene<SceneSlot>(scene); !found.isEmpty())
        slot_ = found.first();
    active_ = name;
    Loop::get().startNew();
    return scene;
}

QQuickItem* Scenes::load(const QString& name, QQuickItem* parent) {
    if (!sources_.contains(name))
        throw SceneError(QStringLiteral("there is no scene \"%1\"").arg(name));
    QQmlComponent blueprint(&qml_, sources_[name]);
    QQuickItem* scene = instantiateObject(&blueprint, parent);
    // Reached only if building succeeded, so a failed scene never counts as loaded.
    loaded_[name] = scene;
    return scene;
}

void Scenes::serveRequests() {
    // Requests made by handlers or by Awake meanwhile join a new list and wait for the next
    // frame's end.
    for (const Request& request : std::exchange(requests_, {})) {
        // Already as asked: loading a loaded scene or unloading an absent one does nothing.
        if (request.load == isLoaded(request.name))
            continue;
        if (!request.load) {
            destroyObject(loaded_.take(request.name));
            // The old scene is gone before its signal and before a later request loads the same
            // name again.
            Loop::get().collect();
            emit sceneUnloaded(request.name);
            continue;
        }
        try {
            load(request.name, slot_);
            emit sceneLoaded(request.name);
        } catch (const SceneError& error) {
            qCritical("%s", error.what());
        }
    }
}

#include "moc_scenes.cpp"
