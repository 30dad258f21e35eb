#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"

#include <bitset>

class Runner_SceneManager;

/// The legacy mode's difficulty ladder, its banner and its debug tuning.
class GameBalancing : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)
    SCENE_VALUE(int, speedInitVal, 60)
    SCENE_VALUE(int, speedIncreVal, 7)
    SCENE_VALUE(int, intervalTimer, 15)
    SCENE_VALUE(float, trafficSpawnTimeInitVal, 2.5F)
    SCENE_VALUE(float, opponentInitSpeedVal, 1)
    SCENE_VALUE(float, trafficSpawnTimeDecreVal, 0.5F)
    SCENE_VALUE(float, opponentCarSpeedIncreVal, 0.1F)

    /// The one banner that every step shows.
    SCENE_REF(TextWidget, speedIncreaseTextDisplay)

    SCENE_OPTIONAL(TextWidget, speedTextDebug)
    SCENE_OPTIONAL(TextWidget, speedIncreTextDebug)
    SCENE_OPTIONAL(TextWidget, intervalTextDebug)
    SCENE_OPTIONAL(TextWidget, trafficSpawnTimeTextDebug)
    SCENE_OPTIONAL(TextWidget, opponentCarSpeedTextDebug)
    SCENE_OPTIONAL(TextWidget, trafficSpawnTimeDecreTextDebug)
    SCENE_OPTIONAL(TextWidget, opponentCarSpeedIncreintervalTextDebug)
    SCENE_OPTIONAL(TextWidget, leftRightMovementText)

public:
    void GameBalancingUpdate();
    /// 0 to 15 lower and raise the values in pairs. Once the run is over, any id also re-arms the ladder.
    Q_INVOKABLE void DebugGameBalancing(int id);

    float opponentCarSpeed = 1.3F;

private:
    void updateBanner();
    void takeStep(char kind);
    void showReadOuts() const;

    std::bitset<20> stepsTaken_;
    bool bannerDue_ = false;
    float increaseShowTimeCounter = 0;
};
