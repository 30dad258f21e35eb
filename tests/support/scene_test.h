#pragma once

#include "engine/scene_object.h"
#include "support/journey.h"

/// A few lines of QML as a scene of their own, on top of the app at its splash page.
class SceneTest : public Journey {
protected:
    QQuickItem* load(const QByteArray& body) {
        launch();
        return add(body);
    }

    /// The same, on top of the app as it is.
    QQuickItem* add(const QByteArray& body) {
        QQmlComponent blueprint(&driver().app().qml());
        blueprint.setData("import QtQuick\nimport Marlox\nBackdrop {\n" + body + "\n}",
                          QUrl("qrc:/Test.qml"));
        scene = instantiate(&blueprint, driver().app().window().canvas());
        return scene;
    }

    template <class T>
    T* first() const {
        return findInScene<T>(scene).value(0);
    }

    QQuickItem* scene = nullptr;
};
