#pragma once

#include "engine/scene_ref.h"
#include "runner/world/kit/mesh.h"

#include <QQmlComponent>
#include <QQuaternion>

#include <map>

/// Turns "draw this mesh there" into the models of a View3D, which it keeps and reuses from frame to frame.
class WorldStage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QObject, root)
    SCENE_REF(QQmlComponent, model)
    SCENE_REF(QObject, signSheet)
    /// For each Style, a material for each Layer.
    SCENE_LIST(QObject, materials)

public:
    enum class Style {
        Near,
        /// Blends, so that it can fade in.
        Far,
        Bike,
    };

    /// Paints the sign sheet, and puts every material to use so that its shader is compiled now.
    void prepare();

    void draw(const Mesh& mesh, Style style, QVector3D position, QQuaternion rotation = {});
    /// Drawn after the opaque things that hide most of it, and before the transparent ones.
    void drawSky(const Mesh& mesh, QVector3D position);
    /// Hides whatever has not been drawn since the last call.
    void finishFrame();

    void setUniform(const char* name, const QVariant& value);
    void setUniform(Style style, const char* name, const QVariant& value);

private:
    struct Pool {
        QObject* geometry = nullptr;
        QList<QObject*> models;
        qsizetype drawn = 0;
        qsizetype shown = 0;
    };

    QObject* nextModel(const Mesh& mesh, Style style, float sortingDepth);

    std::map<std::pair<const Mesh*, Style>, Pool> pools_;
};
