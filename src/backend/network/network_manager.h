#pragma once

#include "backend/boards/board_records.h"
#include "backend/config/game_data.h"
#include "backend/images/image_cache.h"
#include "backend/network/endpoints.h"
#include "engine/scene_component.h"
#include "platform/http_client.h"

class CGameFSM;
class UIManager;
struct CCelebrity;
struct CelebrityVideoURLs;
struct PictureJob;

/// The client of the three web services. Each request is a routine that also takes the flow's next step.
/// Each section has a source file of its own.
class CNetworkManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    // The core (network_manager.cpp, retry_tables.cpp)
    enum class NetworkCallType {
        none,
        GetUserProfile,
        SaveProfile,
        GetCelebrityData,
        UpdateProfile,
        UpdateFollower,
        UpdateReward,
        saveScore,
        UpdateProfileAfterTaskComplete,
        GetTaskTextureIcon,
        GetFollowingCelebrityTextureBanner,
        GetCelebrityTextureBanner,
        GetHomepageTextureBanner,
        GetCelebrityTexture,
        GetCelebrityTask,
        GetRewardDataForCelebrity,
        GetRewardDataForTask,
        GenerateOTP,
        GetCelebrityBGTexture,
        GetCelebrityVideoTextureIcon,
        GetOTP_NO,
        GetGameData,
        GetTournamentLeaderBoardData,
    };

    static inline CNetworkManager* NetworkManager = nullptr;
    /// At this many attempts the no-internet dialog only leads out of the app.
    static constexpr int attemptLimit = 3;
    static constexpr const char* m_NoInternetText = HttpClient::cannotConnect;

    CNetworkManager();
    ~CNetworkManager() override;

    static QString Encrypt(const QString& text) { return text; }
    static QString Decrypt(const QString& text) { return text; }

    /// As stored: already escaped.
    static QString playerId();
    /// The fields that every save and score post begins with: `uid` and `udi`.
    static HttpFields playerForm();
    /// See read_reply.h for what to do with the reply.
    static Future<HttpReply> get(const ServiceUrl& url);
    static Future<HttpReply> post(const ServiceUrl& url, const HttpFields& form,
                                  const HttpFields& headers = {});

    /// The usual failure: the no-internet dialog, and its screen visit.
    void failRequest();
    /// The dialog alone.
    void showNoInternet();
    /// The failure of a request without which the app cannot go on: the dialog, a frame later, at its limit.
    void failAtAttemptLimit(NetworkCallType kind);
    /// Ends the wait after a retry. The dialog stays while it has another failure to offer a retry for.
    void requestSucceeded();
    /// Whether a request other than a score post has failed since the last call.
    bool takeFailure() { return std::exchange(requestFailed_, false); }

    Routine WaitForSomeTimeSec(NetworkCallType kind);
    void ErrorHappens(NetworkCallType kind);
    /// Repeats the call that was started last.
    Q_INVOKABLE void OnNoInternetPopClosed();

    /// A one-shot GET on an object of its own.
    void getData(NetworkCallType kind, const QString& url);
    void GetDataFromServer(NetworkCallType kind, const QString& text);

    NetworkCallType m_NetworkCallType = NetworkCallType::none;
    int m_NetworkCallAttempt = 0;
    QPointer<QQuickItem> networkObject;
    CGameFSM* m_GameFSM = nullptr;
    UIManager* m_UIManager = nullptr;

    // The promotion configuration (config/game_data_calls.cpp)
    static constexpr int index_None = 0;
    static constexpr int index_announcement = 1;
    static constexpr int index_UpgradeURL = 2;
    static constexpr int index_ForceUpdate = 3;

    Routine GetGameData();
    Routine GetOnResumeDetails();
    static bool isNormalFlow(const GameData& data, int& index);

    GameData m_gameData;
    int current_indexForFlowChange = index_None;
    bool m_ShowAnnouncement = false;

    // The event profile (profile/event_profile_calls.cpp)
    Routine GetUserProfile(QString pid, QString gameid);
    Routine saveEventUserProfile();
    Routine AfterGameSaveEventUserProfile();
    Routine DeletePlayerProfile();

    // Boards (boards/board_calls.cpp)
    Routine GetStartTournamentLeaderBoardData();
    Routine GetTournamentLeaderBoardData();
    Routine GetDailyLeaderboardData();
    Routine GetMasterDumpLeaderBoardData();
    /// Ends the game-over panel's wait for the daily board.
    void RefreshDailyLeaderboard();
    void checkForLatestDate();
    void checkForPresentInDaily();

    TournamentleaderboardData tournamentLeaderboardData;
    LeaderboardData DailyLeaderboardData;
    LeaderboardData MasterDumpLeaderboardData;
    QString latestDate = "15012020";
    QString MaxAllowedDate;
    bool hasPreviouslyMadeInLeaderboard = false;

    // Run scores, in hundredths (boards/score_posts.cpp). Start these on the client, which outlives the run.
    /// `run` is the caller's own token, handed back by masterScorePosted.
    Routine SendGameScoreMasterDump(qint64 score, int run = 0);
    Routine SendGameScoreTournamentLeaderboard(qint64 score);
    /// Repeats each failed post as it was. False when there was none.
    bool retryFailedPosts();

    // Checks of the score service by hand (boards/debug_calls.cpp)
    Q_INVOKABLE void SendNewScoreTest();
    Routine newSendScore();
    Routine Getdatafortesting();
    Routine DebugSaveScore(qint64 score);
    Routine GetUserProfileTEST(QString pid, QString gameid);

    int nn = 0;

    // The full profile (profile/full_profile_calls.cpp)
    /// Takes the stored profile over, and goes on into the events.
    Routine GetUserProfile(QString pid);
    Routine saveProfile();
    /// Then the picture chain, unless `alone`: for a caller whose own road runs that chain already.
    Routine UpdateProfile(bool alone = false);
    Routine UpdateProfileAfterTaskComplete();

    // The celebrity events (celebrity/programme_calls.cpp, celebrity/task_calls.cpp)
    Routine GetCelebrityData();
    Routine UpdateDRAVFollowers(QString cid);
    Routine GetCelebrityTask(int tid);
    Routine GetRewardDataForCelebrity(int rid);
    Routine GetRewardDataForTask(int rid);
    bool IsCelebrityInFollowList(int id) const;

    void StartTaskCompletionCheck();
    Routine TaskCompletionCheck();
    Routine UpdateDRAVReward(int rid);
    void OnUpdateDRAVRewardComplete(const QString& rewardDescription, bool noSuccessNorError) const;
    Routine saveScore();

    bool m_ActiveTournament = false;
    std::shared_ptr<CCelebrity> m_ActiveCelebrity;
    /// A task's chain is running: the reload that ends it leaves the user where they are.
    bool savingScore = false;

    // The image cache (images/image_chain.cpp). The main chain, in its order:
    void getAllCelebrityVideoIcon();
    void getAllCelebrityIcon();
    void getAllCelebrityBGTexture();
    void getAllCelebrityRewardTexture();
    void GetHomepageBanner();
    void GetTaskIconDataForFollowingCelebrity();
    void GetBannerForFollowingCelebrity();
    // Walks that join it
    void getAllCelebrityTaskIcon();
    void GetCelebrityBanner(int celebrityID);
    Routine GetCelebrityTexture(int cid);
    Routine GetTaskTextureIcon(int cid, int tid);
    Routine GetCelebrityRewardTexture(int cid);
    Routine GetLiveTaskTextureIcon(int cid, int tid);
    Routine GetCelebrityTaskTexture(int cid, int tid);
    /// The group's plain icon alone, and then the main chain.
    Routine GetCelebrityVideoTextureIcon(std::shared_ptr<CelebrityVideoURLs> group);
    /// Fetches the icons of the task lists, and then has the lists show them.
    void GetLiveTaskIconForCurrentCelebrity();

    ImageCache m_downloadedData;

    // One-time codes (registration/code/code_calls.cpp)
    static constexpr int codeLength = 4;

    Routine GenerateOTP(QString number);
    Routine GenerateGameOTP(QString number);
    /// Makes LastMobileNumberEntered the player id, which uses its code up.
    void registerLastNumber();

    QString LastMobileNumberEntered;
    QString LastOTP;

signals:
    void winnerBoardArrived();
    void dailyBoardArrived();
    void masterBoardArrived();
    /// Possibly long after that run, when the post had to be repeated.
    void masterScorePosted(int run);

protected:
    void Awake() override;

private:
    void continueInEventRegion();
    HttpFields eventProfileForm() const;
    ServiceUrl drawCode(const QString& number);
    HttpFields boardScoreForm(qint64 score) const;
    /// Ends when the service has accepted the form, however many retries that takes.
    Routine deliver(ServiceUrl url, std::function<HttpFields()> form);
    void recoverUnsavedBest();
    /// False, and the profile is read first, while a save could overwrite one that has not been read.
    bool maySaveProfile();
    void continueWithProgramme();
    Routine walkPictures(QList<PictureJob> jobs, void (CNetworkManager::*nextStage)());
    void endImageChain();
    void afterCelebrityBanner();
    void refreshTaskIcons();

    bool requestFailed_ = false;
    bool eventProfileRead_ = false;
    QString fullProfileReadFor_;
    int postsUnderWay_ = 0;
    QList<Future<bool>> failedPosts_;
};
