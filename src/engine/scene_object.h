#pragma once

#include "engine/scene_component.h"

#include <QQmlComponent>

/// Builds a copy of a template under `parent` and wakes its components. Throws SceneError.
QQuickItem* instantiateObject(QQmlComponent* blueprint, QQuickItem* parent);

template <class T = QQuickItem>
T* instantiate(QQmlComponent* blueprint, QQuickItem* parent) {
    auto* object = qobject_cast<T*>(instantiateObject(blueprint, parent));
    if (!object)
        throw SceneError(QStringLiteral("a template is not a %1").arg(T::staticMetaObject.className()));
    return object;
}

/// The object is hidden now and deleted at the end of the frame, so a handler may destroy its own caller.
void destroyObject(QQuickItem* object);
void destroyChildren(QQuickItem* parent);

/// Destroys every object of the list and empties it.
template <class List>
void destroyAll(List& objects) {
    for (const auto& object : std::exchange(objects, {}))
        destroyObject(object);
}

/// The children that have not been destroyed.
QList<QQuickItem*> liveChildren(const QQuickItem* parent);

/// Every T below `root`, in the order of the scene file.
template <class T>
QList<T*> findInScene(const QQuickItem* root) {
    QList<T*> found;
    for (QQuickItem* child : liveChildren(root)) {
        if (auto* match = qobject_cast<T*>(child))
            found.append(match);
        found.append(findInScene<T>(child));
    }
    return found;
}

/// Settles the rows, columns and texts below `root` now instead of before the next drawing.
void rebuildLayout(QQuickItem* root);
