#pragma once

#include "engine/animator.h"
#include "engine/widgets/controls.h"
#include "runner/control/body.h"

class Runner_SceneManager;

/// Steers the rider and poses the cameras, the handlebar and the throttle hand.
class Runner_Player : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Runner_SceneManager, runnerSceneObj)
    /// Has the clips "IDLE", "Bike_Idle", "Bike_Vibration_1" and "Bike_Vibration_Super".
    SCENE_REF(Animator, bikeAnimator)
    /// Stands in for the tilt inside the editor.
    SCENE_OPTIONAL(ScrollbarWidget, accel_slider)
    SCENE_OPTIONAL(TextWidget, tempPlayerText)
    SCENE_OPTIONAL(TextWidget, tempPlayerCamText)
    SCENE_OPTIONAL(TextWidget, tempWorldCamText)

public:
    static constexpr QVector3D startPosition{-3.5F, 0, 0};
    static constexpr QVector3D cameraStart{-2.75F, 2.8F, -1.49F};
    static constexpr float playerCamPitch = 10.88F;
    static constexpr float worldCamPitch = 11.78F;
    static constexpr QVector3D handleRest{0, 0, -1.08F};
    static constexpr QVector3D initHandPos{-0.887F, 2.166F, -0.44F};
    static constexpr QVector3D lastHandPos{-0.887F, 2.1171F, -0.4324F};
    static constexpr QVector3D initWristRot{-13.22F, 3.005F, 0};
    static constexpr QVector3D lastWristRot{-14.116F, 5.726F, -10};

    /// The live controller's rider.
    static inline Runner_Player* get = nullptr;

    /// The steering value. Every call advances the tilt filter or the touch value.
    float GetAccelerationValue();
    void SetWheelie(bool on);

    void AssignCurWristAndHand();
    /// From the pose of the ramp's start, toward the open throttle at `t` 1.
    void updateHandSpeedIncAnim(float t);
    void updateWristSpeedIncAnim(float t);
    /// The same, toward the rest.
    void updateHandSpeedDecAnim(float t);
    void updateWristSpeedDecAnim(float t);
    void updateHandAndWrist(bool increasing, float t);

    void playNormalBikeAnimation() const;
    void playVibrationBikeAnimation() const;
    void playSuperVibrationBikeAnimtion() const;
    void playAnimUpdater();
    void playAnimUpdater2();
    void disableSuperAnimation();
    void disableAnimator();
    void Reset();

    /// Relative to the rider. The handlebar's model is turned about: its yaw at rest is 180.
    Body bikeHandleObj{{handleRest, {0, 180, 0}}};
    /// Relative to the handlebar.
    Body handObj{{initHandPos, {}}};
    Body wristObj{{{}, initWristRot}};
    /// The roll that the steering gives, in degrees; positive to the right.
    float rotZ = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    /// How far a wheelie has taken the view and the handlebar from their rest.
    struct WheelieOffsets {
        float drift = 0;
        float lift = 0;
        float handlePitch = 0;
        float cameraPitch = worldCamPitch;
        float fieldOfView = 60;
        float handleShift = 0;
        bool startWhilleyJerk = false;
        float startWhilleyJerkCounter = 0;
        bool forwardZAnim = false;
        bool backwardZAnim = false;
    };

    QVector3D LowPassFilterAccelerometer();
    float GetTouchAcceleration();
    void UpdateCheck();
    void liftHandlebar(float dt);
    void rideWheelie(float sideways, float dt);
    void rideLevel(float sideways, float dt);
    void pushCamera(float dt);
    void followCamera() const;
    void turnHandlebar();
    void showDiagnostics(QVector3D filteredTilt) const;
    void rest();
    void playUnlessCurrent(const QString& clip) const;

    WheelieOffsets offsets_;
    QVector3D curHandPos = initHandPos;
    QVector3D curWristRot = initWristRot;
    QVector3D lowPassValue;
    float touchAccel = 0;
    bool playOnceVibration = false;
    bool playingSuperAnim = false;
};
