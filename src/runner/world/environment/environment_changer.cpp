/*
 * Chooses the look of a run from a list of presets. Each updateEnvironment takes the state of the
 * preset at envCtr and moves the counter on, wrapping at the end; initEnvironment then finds the
 * preset for that state and decides on rain.
 */
#include "runner/world/environment/environment_changer.h"

#include "runner/world/environment/quality_tier.h"

void EnvironmentChangerScript::Awake() {
    // updateEnvironment indexes the list and wraps by its size, so it cannot work with an empty
    // one.
    if (environments.isEmpty())
        throw SceneError("the list of environments is empty");
}

void EnvironmentChangerScript::Update() {
    if (test)
        updateEnvironment();
}

void EnvironmentChangerScript::updateEnvironment() {
    if (test) {
        // The preview leaves envCtr alone, so the order of the runs is not disturbed.
        environmentStates = testEnvironemnt;
    } else {
        environmentStates = environments[envCtr]->current_environmentState;
        envCtr = (envCtr + 1) % int(environments.size());
    }
    initEnvironment();
}

void EnvironmentChangerScript::initEnvironment() {
    for (const EnvironmentScript* candidate : std::as_const(environments)) {
        // If two presets share a state the later one wins; if none has it, the preset in use
        // stays.
        if (candidate->current_environmentState == environmentStates)
            preset_ = candidate;
    }
    rainOn_ = preset_ && preset_->enableRain && QualityTier::isHighEnd();
}

void EnvironmentChangerScript::SetRainEffect(bool on) {
    // The rainy preset is the last of the list, so the counter has wrapped while it is in use.
    if (envCtr == 0 && QualityTier::isHighEnd())
        rainOn_ = on;
}

#include "moc_environment_changer.cpp"
#include "moc_environment_script.cpp"
