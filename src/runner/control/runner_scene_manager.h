#pragma once

#include "engine/animator.h"
#include "engine/widgets/graphics.h"
#include "runner/control/body.h"
#include "runner/control/run_state.h"
#include "runner/scoring/score_balancing.h"
#include "runner/speed/gear_balancing.h"
#include "runner/traffic/runner_car.h"
#include "runner/traffic/traffic_tables.h"

class CVideoAdIntegration;
class ComboScript;
class GameOverPage;
class EnvironmentChangerScript;
class GameBalancing;
class LevelManager;
class Runner_Player;
class SoundScript;
class TouchController;
class Wheelie;
class screenShotScript;
class speedometerScript;
Q_MOC_INCLUDE("backend/adverts/video_adverts.h")
Q_MOC_INCLUDE("runner/game_over/game_over_page.h")
Q_MOC_INCLUDE("runner/share/screen_shot_script.h")
Q_MOC_INCLUDE("runner/legacy/game_balancing.h")
Q_MOC_INCLUDE("runner/rider/runner_player.h")
Q_MOC_INCLUDE("runner/road/level_manager.h")
Q_MOC_INCLUDE("runner/scoring/combo_script.h")
Q_MOC_INCLUDE("runner/scoring/wheelie.h")
Q_MOC_INCLUDE("runner/sound/sound_script.h")
Q_MOC_INCLUDE("runner/speed/speedometer.h")
Q_MOC_INCLUDE("runner/speed/touch_controller.h")
Q_MOC_INCLUDE("runner/world/environment/environment_changer.h")

/// The run controller, and the root of a runner scene. The main scene has one; a game task loads a second,
/// and the first rests meanwhile. Each section has a source file of its own.
class Runner_SceneManager : public SceneComponent, public SharedRunState {
    Q_OBJECT
    QML_ELEMENT

public:
    // The life of a run (runner_scene_manager.cpp)
    enum gamePlayTypes { LegacyTimer, TouchTimer };
    Q_ENUM(gamePlayTypes)

    SCENE_VALUE(gamePlayTypes, curGamePlayType, TouchTimer)
    SCENE_VALUE(bool, GodModeEnabled, false)
    /// Tilt steering, or else touch steering.
    SCENE_VALUE(bool, tiltOn, true)
    SCENE_VALUE(float, touchIncreValue, 1)
    SCENE_VALUE(float, touchDecreValue, 1)

    SCENE_REF(LevelManager, levelManagerRef)
    SCENE_REF(Runner_Player, playerObj)
    SCENE_REF(TouchController, TouchControllerObj)
    SCENE_REF(speedometerScript, speedometerObj)
    SCENE_REF(ComboScript, comboObj)
    SCENE_REF(Wheelie, wheelieScriptRef)
    SCENE_REF(GameBalancing, gameBalancingSCriptRef)
    /// Has the clips "WorldCamReset" and "Death_Anim_1"; it counts only while it is `running`.
    SCENE_REF(Animator, worldCamAnimator)

    SCENE_REF(QQuickItem, m_GameHUD)
    SCENE_REF(QQuickItem, hudObj1)
    SCENE_REF(QQuickItem, hudObj2)
    /// Has the clips "GameHUD_Entry_Anim_1", "GameHUD_Exit_Anim_1" and "GameHUD_Out_Anim_1".
    SCENE_REF(Animator, m_UI_flickeranim)
    /// Shown for 2 s, also while time stands still.
    SCENE_REF(QQuickItem, init321AnimObj)
    SCENE_REF(QQuickItem, DangerEndgameObj)
    SCENE_REF(GraphicWidget, DangerEndgameVignetteImg)
    SCENE_REF(TextWidget, DangerEndTimeText)
    SCENE_REF(QQuickItem, glassImageObj)
    SCENE_REF(TextWidget, playerScoreText)
    SCENE_REF(QQuickItem, m_loading_onrestart)
    /// Only the scene of a game task has these.
    SCENE_OPTIONAL(QQuickItem, startPanelObj)
    SCENE_OPTIONAL(QQuickItem, preGameStartScreenObj)
    SCENE_OPTIONAL(QQuickItem, commonversionbg_obj)

    /// From the start of a run until the user has gone home. The run is seen and heard only meanwhile.
    BOUND_PROPERTY(bool, gameStarted, setGameStarted, false)

public:
    /// The live controller.
    static inline Runner_SceneManager* get = nullptr;

    Runner_SceneManager();
    ~Runner_SceneManager() override;

    Q_INVOKABLE void StartTheGame();
    /// Starts the countdown.
    Q_INVOKABLE void aftertouchtostart();
    /// Opens the pre-game screen.
    Q_INVOKABLE void OnPlayClick();
    /// Stops time, covers the screen, and starts the next run 1 s later.
    void beginRestart();
    void Restart_with_delay();
    void SetPlayerCollided(bool collided);
    void SetGlassCrackObj(bool shown) const { glassImageObj->setVisible(shown); }
    void SetTunnelOn(bool on);
    /// Plays the sea link's sound.
    void SetSeaLinkOn(bool on);
    void OnApplicationResumeRunner();
    void SetTiltStatus(bool on) { tiltOn = on; }
    bool legacyMode() const { return curGamePlayType == LegacyTimer; }
    /// The world moves.
    bool riding() const { return gameStarted() && !playerCollided; }

    /// The first camera sees the bike and the second the world.
    Body playerCamRef;
    Body worldCamRef;
    Body playerRef;
    /// The countdown runs.
    bool startTimer = false;
    /// The clock runs.
    bool startGameTimer = false;
    bool tunnelOn = false;
    bool seaLinkOn = false;
    float totalDistanceCovered = 0;

    // Which controller is live, and leaving (live_controller.cpp)
    bool inGameScene() const { return this != lobbyRunner_; }
    /// Puts the ended run away on the way home; the scene of a game task unloads.
    void leaveRun();
    /// From the screens before a game task's run, back to the game selection.
    Q_INVOKABLE void leaveForGameSelection();

    // The end of a run (run_ending.cpp)
    void triggerEndTextScaleZeroToOne();
    void updateEndTextScaleZeroToOne();

    // Gears and speed (speed/speed_ramps.cpp)
    void UpdateSpeed();
    void UpdateDecelSpeed();
    float displayedSpeed() const;

    GearBalancing gearBalancingObj;
    /// World units a second.
    float speed = 0;
    int cur_gear = 1;
    /// A ramp is under way.
    bool captureCurSpeed = false;

    // Score, scissors and the wheelie (scoring/run_score.cpp)
    SCENE_REF(QQuickItem, scissorObj)
    SCENE_REF(TextWidget, scissorCountText)
    SCENE_VALUE(int, maxCountForWheelie, 4)
    SCENE_VALUE(float, wheelieMultiplier, 1.3F)

    /// A near miss that waits for one on the other side.
    struct ScissorMark {
        bool waiting = false;
        float age = 0;
    };

    void AddScoreOnKMs();
    /// Gives the seconds gained, as text.
    QString AddTimeOnNearMiss();
    void CheckForScissor();
    /// The score to the nearest hundredth; a half goes to the even one.
    static qint64 finalHundredths();
    static float getFinalScore() { return float(double(finalHundredths()) / 100); }
    /// The stored best, in hundredths; 0 when there is none.
    static double getBestScore();

    ScoreBalancing scoreBalancingObj;
    ScissorMark leftScissor;
    ScissorMark rightScissor;
    int totalScissorCounter = 0;
    bool wheelieOn = false;
    int wheelieCounter = 0;

    // Traffic (traffic/traffic_scheduler.cpp)
    SCENE_VALUE(bool, twoWayTrafficOn, false)
    SCENE_VALUE(float, opponentCarSpeed, 1)
    SCENE_VALUE(float, opponentCarSpeedWithMe, 0.7F)
    SCENE_VALUE(float, opponentCarDistanceWithMe, 150)

    void SetTwoWayTrafficStatus(bool on) { twoWayTrafficOn = on; }
    void SpawnUpdateLogic();
    void loadStage(int stageNumber);
    void loadNextLevel();
    /// Puts the car back in the pool, out of sight.
    static void DestroyCar(Runner_Car& car);

    LevelBalancing levelBalancingObj;
    SpawnList spawnListScriptRef;
    /// The pool; it keeps its size and order for as long as the scene lasts.
    std::vector<Runner_Car> carsList;
    int curr_stage = 0;

    // The legacy mode (legacy/legacy_boost.cpp)
    SCENE_REF(QQuickItem, speedLinesObj)
    SCENE_VALUE(float, internalMinSpeed, 30)

    /// The score is the distance ridden.
    void AddScore();

    /// The intensity of the boost's light, 0 to 10.
    float boostLightIntensity = 0;

    // The world and its quality tier
    SCENE_REF(EnvironmentChangerScript, envChangerObj)
    SCENE_VALUE(bool, EditorHighEnd, false)

    // Sound
    SCENE_REF(SoundScript, soundScriptRef)

    // Game over, the share card and adverts (game_over/runner_game_over.cpp)
    SCENE_REF(GameOverPage, gameOverPanel)
    SCENE_REF(screenShotScript, ScreenShotObj)
    SCENE_LIST(QQuickItem, objectsToHideForScreenshot)
    /// The share card. Its animator has the clips "Idle" and "ScreenshotAnimation".
    SCENE_REF(QQuickItem, screenShotContentsObj)
    SCENE_REF(Animator, shareCardAnimator)
    SCENE_REF(TextWidget, screenshotTotalScore)
    SCENE_REF(CVideoAdIntegration, AdHandler)

    void setGameOverPanelActive(bool active);
    Q_INVOKABLE void handleHomeScreen();
    Q_INVOKABLE void OnRestartClicked();
    /// Shows the restart advert at every third call.
    void checkForAdLogic();
    void takeScreenShotInGame();
    /// Forgets the last run's game over: its marks, board rows, share card and capture.
    void resetGameOver();

    int restartcount = 0;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    /// A wait that is counted in the frame step.
    struct Delay {
        bool pending = false;
        float elapsed = 0;

        void start() { *this = {true, 0}; }
        /// True once, in the frame in which the wait ends.
        bool over(float dt, float length);
    };

    // The life of a run
    /// The device's quality tier, which the world is drawn by.
    void ResolutionSetup();
    void settleBodies();
    void resetRun();
    void resetCameras();
    void placeRider();
    void startCountdown();
    void updateCountdown();
    void updateBackKey();
    void advanceRun();
    bool beforeRunScreenShown() const;
    bool pausable() const;
    Routine relayout();

    bool playedOnce = false;
    bool callonlyonce = false;
    float initTimer = 0;
    Delay restartDelay_;
    Delay resumeDelay_;
    Delay resumeCountdown_;

    // Which controller is live
    void becomeLive();
    void wakeFromRest();

    static inline Runner_SceneManager* lobbyRunner_ = nullptr;
    Delay backLoading_;

    // The end of a run
    /// True when the frame ends with it.
    bool updateCrash();
    void updateDanger();
    void hideDanger();
    void endRun();

    Delay deathAnimation_;
    bool timeBelowCritical = false;
    float endTextTimer_ = 0;

    // Gears and speed
    void startRamp(float target, float seconds);
    void advanceRamp(float endSpeed, bool increasing);

    float gearTimer = 0;
    float curSpeed = 0;
    float targetSpeed = 0;
    float timeRequired = 0;

    // Score and scissors
    void checkScissorSide(ScissorMark& side, const ScissorMark& other);
    void hideScissorBanner();
    void resetScissors();

    float addingKMsOnTime = 0;
    float showScissorEffectTimer = 0;
    bool showScissorEffect = false;
    bool doOnceTakeScreenShot = false;

    // Traffic
    void buildCarPool();
    void scheduleTraffic();
    void resetTraffic();

    const stages* curStageObj = nullptr;
    size_t currentCarLoadCounter = 0;
    size_t curr_LevelNum = 0;
    float curr_levelSpawnTime = 0;
    float reqd_levelSpawnTime = 0;

    // Game over
    void buildShareCard();
    void postDeath();
    void runLoopForScoreSubmission();
    void onMasterScorePosted(int run);
    void showGameOverPanel() const;
    void offerAdvert(bool onRetry) const;

    bool doOncePostDeath = false;
    /// The token of this run's new best, whose post opens the panel; 0 without one.
    int awaitedPost_ = 0;
    int adCounter = 0;

    // The legacy mode
    void updateTouchBoost();
    /// For a finger that is lifted only after the run has been left.
    void endTouchBoost();

    bool touchStatus = false;
    float timer1 = 0;
    float boostEngineStartSoundVal = 0;
    float boostEngineStopSoundVal = 0;
};
