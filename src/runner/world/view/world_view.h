#pragma once

#include "runner/world/environment/quality_tier.h"
#include "runner/world/kit/mesh.h"
#include "runner/world/widgets/fill_with_edge.h"
#include "runner/world/widgets/rotation_script.h"

#include <QQuaternion>

#include <map>

class EnvironmentScript;
class Runner_SceneManager;
class WorldStage;
enum class Detail;
struct Pose;
Q_MOC_INCLUDE("runner/control/runner_scene_manager.h")

/// Draws the run as the rules have left it. It changes nothing in them, so a run is the same drawn or not.
class WorldView : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)
    SCENE_REF(rotationScript, bigWheel)
    SCENE_REF(FillWithEdge, speedGauge)
    /// False on Qt's software backend, which has no 3D.
    Q_PROPERTY(bool drawsIn3D READ drawsIn3D CONSTANT)

public:
    static bool drawsIn3D();
    Q_INVOKABLE void useScene(QObject* scene);

signals:
    void sceneWanted(int antiAliasing);

protected:
    void LateUpdate() override;

private:
    /// What the view adds to the rules' poses, eased from frame to frame.
    struct Motion {
        float time = 0;
        float speed = 0;
        float vibration = 0;
        float openSky = 1;
    };

    void draw(float blend);
    void applyPreset(const EnvironmentScript& preset);
    Pose worldCamera(float blend) const;
    void drawRoad(float blend);
    void drawTraffic(float blend);
    void drawSky(QVector3D eye);
    void drawBike(float blend);
    void drawInstruments(QVector3D centre, QQuaternion tilt);

    WorldStage* stage_ = nullptr;
    RenderQuality quality_;
    Detail detail_{};
    const EnvironmentScript* preset_ = nullptr;
    std::map<const EnvironmentScript*, Mesh> skies_;
    Motion motion_;
    float frameLength_ = 0;
    float time_ = 0;
};
