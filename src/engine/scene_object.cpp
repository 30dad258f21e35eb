/*
 * Builds objects from templates and removes them through the Loop. A destroyed object stays among
 * its parent's children until the Loop collects it, which is why liveChildren() filters.
 */
#include "engine/scene_object.h"

#include "engine/loop.h"

#include <QQmlContext>
#include <QQmlEngine>

QQuickItem* instantiateObject(QQmlComponent* blueprint, QQuickItem* parent) {
    QQmlContext* context = blueprint->creationContext();
    QObject* made = blueprint->isReady()
                        ? blueprint->beginCreate(context ? context : blueprint->engine()->rootContext())
                        : nullptr;
    auto* object = qobject_cast<QQuickItem*>(made);
    if (object) {
        // Parented before completeCreate(), so that bindings and completion handlers already find
        // their parent. The first call sets the owner, the second the place in the scene.
        object->setParent(parent);
        object->setParentItem(parent);
    }
    // Creation once begun must be completed, even for a non-item that is deleted next.
    if (made)
        blueprint->completeCreate();
    if (!object || blueprint->isError()) {
        delete made;
        throw SceneError(blueprint->errorString().simplified());
    }
    try {
        Loop::get().wakeNew();
    } catch (const SceneError&) {
        // A failed Awake leaves a half-woken object, so it is withdrawn before the error goes on.
        destroyObject(object);
        throw;
    }
    return object;
}

void destroyObject(QQuickItem* object) {
    Loop::get().destroy(object);
}

void destroyChildren(QQuickItem* parent) {
    for (QQuickItem* child : parent->childItems())
        destroyObject(child);
}

QList<QQuickItem*> liveChildren(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    children.removeIf([](const QQuickItem* child) { return Loop::get().isDestroyed(child); });
    return children;
}

namespace {
void polishUpwards(QQuickItem* item) {
    // Children settle first, because a layout measures them.
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible())
            polishUpwards(child);
    }
    item->ensurePolished();
}
} // namespace

void rebuildLayout(QQuickItem* root) {
    // The second pass settles what depends on a size that the first one gave.
    polishUpwards(root);
    polishUpwards(root);
}
