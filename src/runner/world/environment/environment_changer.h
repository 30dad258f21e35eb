#pragma once

#include "engine/scene_component.h"
#include "runner/world/environment/environment_script.h"

/// Gives each run the next preset of its list. The view draws by `preset` and `rainOn`.
class EnvironmentChangerScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(EnvironmentScript, environments)
    /// A preview: while `test` is set, `testEnvironemnt` is applied every frame.
    SCENE_VALUE(bool, test, false)
    SCENE_VALUE(EnvironmentScript::environmentStates, testEnvironemnt, EnvironmentScript::Day)

public:
    void updateEnvironment();
    /// Off at a tunnel's entry, on at its exit.
    void SetRainEffect(bool on);

    /// Null until the first updateEnvironment.
    const EnvironmentScript* preset() const { return preset_; }
    bool rainOn() const { return rainOn_; }

    int envCtr = 0;
    EnvironmentScript::environmentStates environmentStates = EnvironmentScript::Day;

protected:
    void Awake() override;
    void Update() override;

private:
    void initEnvironment();

    const EnvironmentScript* preset_ = nullptr;
    bool rainOn_ = false;
};
