#pragma once

#include "engine/scene_component.h"

class qrCodeScript;

namespace SceneName {
inline constexpr const char* Main = "MarloxScene";
inline constexpr const char* Map = "mapScene";
inline constexpr const char* Runner = "1. Classic Runner";
inline constexpr const char* Pool = "PoolScene";
} // namespace SceneName

/// Sets the display policy, and puts the map scene and the game scene on top of the main scene.
class logicScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogicScript)
    SCENE_REF(qrCodeScript, qrObj)

public:
    static inline logicScript* instance = nullptr;

    ~logicScript() override;

    static void loadMapScene();
    static void unLoadMapScene();
    static void loadTurbexScene();
    static void unloadGameScene();
    static bool isScene_CurrentlyLoaded(const QString& name);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void onSceneLoaded(const QString& name);
    static void onSceneUnloaded(const QString& name);
};
