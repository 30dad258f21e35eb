#pragma once

#include "backend/profile/event_user_profile.h"
#include "backend/profile/user_profile.h"
#include "core/fsm/game_state.h"
#include "core/location/user_location.h"

#include <QMap>

class CNetworkManager;
class CCelebrityManager;
class GameOverPage;
class Runner_SceneManager;
class UIManager;
struct CTask;
struct TournamentleaderboardData;

class CFSM : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Init() {}
    virtual void GameUpdate(float /*dt*/) {}
    virtual void LateGameUpdate(float /*dt*/) {}
};

/// The app's one state machine, and the flow between its screens. Each section has a source file of its own.
class CGameFSM : public CFSM {
    Q_OBJECT
    QML_ELEMENT

    // The scene
    SCENE_REF(QQuickItem, loading)
    SCENE_REF(QQuickItem, m_commonBG)
    SCENE_VALUE(bool, DeleteAllPlayerPrefs, false)
    SCENE_VALUE(bool, isGooglePlayBuild, false)
    SCENE_VALUE(bool, for_testing, false)
    SCENE_VALUE(bool, Allcolorchange, false)
    SCENE_VALUE(QList<int>, ListofdummyTaskID, QList<int>())

public:
    // The machine (game_fsm.cpp)
    static inline CGameFSM* S_FSM = nullptr;
    static inline CGameState* m_previousState = nullptr;
    static inline QString curGameSceneToLoad;
    static inline QString curAssetBundleToLoad;

    CGameFSM();
    ~CGameFSM() override;

    void Init() override;
    void GameUpdate(float dt) override;
    void LateGameUpdate(float dt) override;

    /// The one way to change screens. A key without a state is ignored.
    virtual void TransitionTo(CGameState::StateEvents key, bool aUseLoading = false);
    void TransitionTo(CGameState* state);
    static void AddState(CGameState* state);
    /// Throws SceneError for a key that has a state already.
    void AddTransition(CGameState* state, CGameState::StateEvents key);
    static CGameState* GetStateByStateEvents(CGameState::StateEvents key);
    CGameState* GetCurrentState() const { return m_currentState; }
    /// NONE_STATE while there is no such state.
    CGameState::StateEvents currentKey() const;
    static CGameState::StateEvents previousKey();

    CGameState* m_currentState = nullptr;
    UIManager* m_UIManager = nullptr;
    bool m_bPauseGame = false;

    // Shortcuts
    void ChangeToMain();
    void ChangeToTouchTostart();
    void ChangeToLoadingState() { TransitionTo(CGameState::LOADING); }
    void ChangeToWelcomeVideoState() { TransitionTo(CGameState::CELEBRITY_WELCOME_VIDEO_STATE); }
    void ChangeToInstructionVideoState() { TransitionTo(CGameState::INSTRUCTION_VIDEO_STATE); }
    void ChangeToPlayerProfileState() { TransitionTo(CGameState::PLAYER_PROFILE_STATE); }
    void ChangeToPlayerEditProfileState() { TransitionTo(CGameState::PLAYER_EDIT_PROFILE_STATE); }
    void ChangeToSignUpState() { TransitionTo(CGameState::SIGN_UP_STATE); }
    void OnRegistrationSubmitClick() { TransitionTo(CGameState::SIGN_UP_STATE); }
    void ChangeToLeaderBoardState() { TransitionTo(CGameState::LEADERBOARD_STATE); }
    void ChangeToMapliststate() { TransitionTo(CGameState::MAP_LIST_STATE); }
    void ChangeToQRliststate() { TransitionTo(CGameState::QR_LIST_STATE); }
    void ChangeToHelpState() { TransitionTo(CGameState::HELP_STATE); }
    void ChangeToLegalState() { TransitionTo(CGameState::LEGAL_STATE); }
    void ChangeToRegistrationOTPState() { TransitionTo(CGameState::REGISTRATION_OTP_STATE); }
    void ChangeToSplashScreenState() { TransitionTo(CGameState::SPLASHSCREEN_STATE); }
    void ChangeToGooglePrivateProfileState() { TransitionTo(CGameState::GOOGLE_PRIVATE_PROFILE_STATE); }
    void ChangeToGameselection() { TransitionTo(CGameState::GAME_SELECTION_STATE); }
    void ChangeToRegistration() { TransitionTo(CGameState::REGISTRATION_MOBNO_STATE); }
    void ChangeToCelebrityMapActivity() { TransitionTo(CGameState::CELEBRITY_MAP_ACTIVITY); }
    void ChangeToCelebrityQRCodeActivity() { TransitionTo(CGameState::CELEBRITY_QRSCAN_ACTIVITY); }
    void ChangeToRaceGameState() { TransitionTo(CGameState::RACE_GAME); }
    void ChangeToMainmenuState() { TransitionTo(CGameState::MAIN_MENU); }
    void ChangeToGamelaunchState() { TransitionTo(CGameState::GAME_LAUNCH_STATE); }
    void ChangeToForceupdateState() { TransitionTo(CGameState::FORCE_UPDATE); }

    /// The click of a page's button.
    void PlayButtonSound() const;

    // Start-up and the racing event (start_up_flow.cpp)
    SCENE_REF(CNetworkManager, m_NetworkManager)

    void saveWinnertournamentdata();
    /// The default winners are the winner board until one is fetched.
    void savefile(const TournamentleaderboardData& winners);
    void CheckForuserProfile();
    /// A retry can lead back to the start from any screen: this puts away whatever that screen left open.
    void clearScreen();
    static void aftertouch_to_start_tutorial(bool Istouch);
    Q_INVOKABLE void showlb_fortest() const;
    /// Forgets the time of the last one-time code once it is stale.
    Q_INVOKABLE static void tochecktime();
    Q_INVOKABLE static void GetGooglePlayProfile();

    CEventUserProfile m_EventUserProfile;
    QString gameid = "101";
    QString GameLeaderboardid = "19122019001";
    QString user_id;
    bool IsIndian = false;
    bool m_firstTimeUser = false;

    // The retry of the no-internet dialog (no_internet_retry.cpp)
    void OnNoInternetPopClosed();
    void ON_Nointernet();
    void AfterLbclick();
    void Afterwinnerclick();
    void Afterfirstlaunchclick();

    // The runner: both follow the live run controller
    Runner_SceneManager* m_RunnerSceneManager = nullptr;
    GameOverPage* gameover = nullptr;

    // The way into the celebrity events (core/flow/event_flow.cpp)
    SCENE_REF(CCelebrityManager, m_CelebrityManager)
    /// Opens the events: by way of the stored profile, or of the sign-up.
    Q_INVOKABLE void GetUserProfile();
    void OnEditProfileSumitClick();
    void checkUpdatversion();
    void firsttimelogin();
    void AllDataRetrive();
    Q_INVOKABLE void ChangeToCelebrityActivity();
    /// Back to the racing lobby, once a result on its way has been saved.
    Q_INVOKABLE void LeaveEvents();
    /// Disowns the event requests in flight, and forgets what their chains had begun.
    void abandonEventRequests();

    Q_INVOKABLE void verificationSuccess();
    void mainExitAnimationOver(bool isFromPrefollow);
    void AddCelebrityIntoProfile();
    /// Follows the selected celebrity and counts the tasks in reach, asking for the location first if need
    /// be.
    void joinLiveEvent();
    void UserClickOnFollow();
    void GetTaskForCelebrity();
    void GetRewardForTask();
    void GetRewardDataForCelebrity();

    const std::unique_ptr<CUserProfile> m_userprofile = std::make_unique<CUserProfile>();
    /// A reply to a request that was sent in an earlier visit is dropped.
    int eventVisit = 0;
    int currselectedID = 0;
    int favouriteselectedID = 0;
    bool TournamentIsLive = true;
    bool FetchedUserProfileForGooglePlay = false;
    bool Video_load = true;
    bool hasSeenFavoritePage = false;
    bool home_bannerselected = false;
    bool task_bannerselected = false;

    // Location (core/location/location_flow.cpp)
    enum OnHavingLocationPermission {
        simpleCheck,
        loadCelebrityActivityOnNewTask,
        loadMapScene,
        loadQRList,
        loadMapList,
        loadGamePage,
        loadLocationNameOnProfile,
        loadLocationNameOnSignUp,
    };

    static bool hasAllLocationPermissions();
    /// Stores the pending action and shows the permission page, which performs it once location is granted.
    void askForLocation(OnHavingLocationPermission action);
    /// Performs the pending action, as soon as the location service runs.
    void OnHavingAllLocationPermissions();
    static void enableUserLocationService();
    Routine InitGPS();
    /// Starts the location service and waits for it, with nothing to follow.
    Routine silentOnHavingLocationPermission();
    Q_INVOKABLE void StartGPSTracking();
    Q_INVOKABLE void setUpGPS();
    static UserCurrentLocation GetUserCurrentLocation();
    void AddLocationDataInUserProfile() const;
    /// Counts the tasks in reach of that location, or of the last fix.
    void setUserProfileTournamentTaskStatus(const std::optional<UserCurrentLocation>& location) const;
    void attemptSilentStartLocationDetection() const { setUserProfileTournamentTaskStatus(std::nullopt); }
    bool hasSetStartLocation() const;
    void SetStartLocationDetectionAfterSignUp();
    void setTournamentTaskIconToDownload(const CTask& task) const;
    void loadNameOnEditProfile();
    static void askForCameraPermission();
    static bool hasAllCameraPermissions();

    OnHavingLocationPermission currentActionToDoOnLocationPermission = simpleCheck;
    std::optional<UserCurrentLocation> signUpLocation;
    bool doOnceprofileSaveForStartDetection = false;
    double DistanceInKMRequiredForTasks = 100.0;
    double DistanceInKMRequiredForTasksCompletion = 10.0;
    int Gme_TaskID = 0;

    // Task scoring (core/flow/task_scoring.cpp)
    void setCompensationAndAdderScoreValues();
    float CheckinTaskCompensationAdder() const;
    float QRTaskCompensationAdder() const;
    float getScoreAdderBasedOnTaskAvailability() const;
    int getTaskStatusFromUserProfile(const CTask& task) const;
    /// Scores the selected task: a QR or check-in task with -1, a game task with its score.
    void sendScoreToGPlay(float gameScore);
    void onGooglePlayScoreSuccess();
    void OnGooglePlayScoreFailure() const;
    void TaskCompleted();
    void TaskCompletedOnTournamentInActive() const;
    static void AddEventsTaskAttemped(int taskID);
    Q_INVOKABLE void handleDebugScoreSubmission();

    float QRTaskScoreCompensationPerTask = 0;
    float CheckinTaskScoreCompensationPerTask = 0;
    float QRTaskScoreOnScoreAdding = 0;
    float CheckinTaskScoreOnScoreAdding = 0;
    BOUND_PROPERTY(int, debug_score_ctr, setDebugScoreCounter, 1)
    QList<int> ListofTaskID;
    qint64 cur_taskScore = 0;

    // The map and game scenes (events/tasks/game_fsm_scenes.cpp)
    void LoadMapScene();
    static void UnLoadMapScene();
    void ChangeToCelebrityGameActivity();
    void PlayGame();
    /// Opens the camera scanner.
    static void LoadQRCodeAfterScanClick();

    bool mapsceneloaded = false;
    float game_score = 0;

    // The main-bar router (main_bar_router.cpp): the HUD's buttons, by the current state
    Q_INVOKABLE void OnHomeClick();
    Q_INVOKABLE void OnProfileClick();
    Q_INVOKABLE void OnLeaderBoardClick();
    Q_INVOKABLE void OnHelpClick();
    Q_INVOKABLE void OnLegalClick();

    // Avatars (avatars.cpp), as resource paths
    SCENE_VALUE(QStringList, m_lstOfAvatar, QStringList())
    /// The first avatar for an id outside the list.
    QString GetProfilePicForID(int id) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void closeEventScreens();
    Routine leaveWhenSaved();
    void selectCurrentCelebrity() const;
    void performLocationAction();

    static inline QList<CGameState*> m_lstGameStates;
    QMap<CGameState::StateEvents, CGameState*> m_DictGameStates;
};
