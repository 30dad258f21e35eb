/*
 * Declares the near-miss trigger as a base class with a left and a right subclass, which differ in
 * nothing but the side they pass to it. Each instance keeps its own popup ring and voice delay,
 * while the near-miss count it raises belongs to the whole run.
 */
#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"

#include <array>

class Runner_SceneManager;

/// Counts the vehicles that pass close on one side, and shows the seconds gained.
class BikeNearMissScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each side has its own class")
    SCENE_REF(Runner_SceneManager, runnerObj)
    /// Six texts. Each one's parent is its popup, shown for 1 s.
    SCENE_LIST(TextWidget, nearMissText)

public:
    enum class Side { Left, Right };
    static constexpr int numNearMissObjects = 6;

    explicit BikeNearMissScript(Side side) : side_(side) {}

    void OnTriggerEnter(const QString& name);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Popup {
        bool showing = false;
        bool bumpedClock = false;
        float age = 0;
    };

    QString addTimeBonus() const;
    void setPopupShown(int slot, bool shown);

    Side side_;
    std::array<Popup, numNearMissObjects> popups_;
    // The slot that the next near miss uses, from 0 to 5.
    int counter = 0;
    // True while a voice line waits for its delay to pass.
    bool playNearMiss = false;
    float playNearMissCounter = 0;
};

class BikeLeftNearMissScript : public BikeNearMissScript {
    Q_OBJECT
    QML_ELEMENT

public:
    BikeLeftNearMissScript() : BikeNearMissScript(Side::Left) {}
};

class BikeRightNearMissScript : public BikeNearMissScript {
    Q_OBJECT
    QML_ELEMENT

public:
    BikeRightNearMissScript() : BikeNearMissScript(Side::Right) {}
};

// The match is case-sensitive and may lie anywhere in the name.
bool isVehicle(const QString& name);
