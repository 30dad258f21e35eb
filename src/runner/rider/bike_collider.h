#pragma once

#include "engine/scene_component.h"
#include "runner/scoring/near_miss.h"

struct Runner_Chunk;

/// The bike's three triggers: its body, which meets vehicles, barricades and road pieces, and its two sides.
class BikeColliderScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerObj)
    SCENE_REF(BikeNearMissScript, leftSide)
    SCENE_REF(BikeNearMissScript, rightSide)

public:
    /// Something of that name has entered the body.
    void OnTriggerEnter(const QString& name) const;

protected:
    void FixedUpdate() override;

private:
    void sweepCars(float fromX, float toX) const;
    void sweepChunk(Runner_Chunk& chunk, float fromX, float toX) const;

    float sweptX_ = 0;
};
