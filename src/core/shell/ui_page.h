#pragma once

#include "core/shell/object_behaviour.h"
#include "engine/animator.h"

class CGameFSM;
class UIManager;

/// The base of every screen and pop-up. It fills its parent, and is hidden until it is shown.
class UIPage : public CObjectBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum EUIPageId {
        NONE_PAGE,
        PAUSE_PAGE,
        REGISTRATION_PAGE,
        MAIN_PAGE,
        LOADING_PAGE,
        CELEBRITY_PAGE,
        MAIN_BAR_PAGE,
        CELEBRITY_ACTIVITY_PAGE,
        FEEDBACK_PAGE,
        MAP_LIST_PAGE,
        QR_LIST_PAGE,
        GAMEPLAY_CONFIRMATION_PAGE,
        FOLLOWER_CONFIRMATION_PAGE,
        CELEBRITY_LEADERBOARD_PAGE,
        JACKPOT_PAGE,
        WALLET_PAGE,
        INFORMATION_PAGE,
        CHECKIN_PAGE,
        QRCODE_PAGE,
        REGISTRATION_OTP_PAGE,
        PROFILE_PAGE,
        EDIT_PROFILE_PAGE,
        RESULT_PAGE,
        NO_INTERNET_PAGE,
        LOCATION_PERM_PAGE,
        INGAME_LOADING_PAGE,
        CAMERA_PERMISSION_PAGE,
        GOOGLE_PLAY_REQUIRED_PAGE,
        INFORMATION_SETTINGS_PAGE,
        INFORMATION_LEGAL_PAGE,
        INFORMATION_TERMS_AND_CONDITION_PAGE,
        HELP_PAGE,
        INFORMATION_SUB_PAGE,
        INFORMATION_LANGUAGES_PAGE,
        Generate_QR_Code_Page,
        INSTRUCTION_VIDEOREWARD_PAGE,
        WELCOME_VIDEOREWARD_PAGE,
        TOURNAMENT_MEGA_VIDEOREWARD_PAGE,
        QR_TASK_NOTIFICATIONPOPUP_PAGE,
        PRIZES_PAGE,
        FORCE_UPDATE_PAGE,
        MAIN_BANNER_PAGE,
        MENU_PAGE,
        POTRAIT_LOADING_PAGE,
        NO_INPUT_PAGE,
        FAVOURITE_CELEBRITY_PAGE,
        MAIN_HUD_PAGE,
        SignUp_PAGE,
        BELL_CLICK_PAGE,
        EXIT_PAGE,
        SCORE_NOT_POSTED_PAGE,
        SPLASH_SCREEN_PAGE,
        GOOGLE_PROFILE_PRIVATE_PAGE,
        GAME_SELECTION_UI_PAGE,
        POOLPLAY_CONFIRMATION_PAGE,
        REGISTRATION_MOBNO_PAGE,
        TOUCH_TO_START_PAGE,
        MAIN_MENU_PAGE,
        GAME_LAUNCH_PAGE,
        TUTORIAL_PAGE,
    };
    Q_ENUM(EUIPageId)
    using OnDownloadCompleteCallBack = std::function<void(UIPage*)>;

    SCENE_VALUE(EUIPageId, m_PageId, NONE_PAGE)
    SCENE_OPTIONAL(Animator, m_PageAnimator)
    SCENE_VALUE(QString, m_EntryAnimationName, "Entry")
    SCENE_VALUE(QString, m_ExitAnimationName, "Exit")

    UIPage();

    void ShowPage();
    /// At once, without the exit clip.
    void HidePage();

    /// At each showing and each hiding.
    virtual void Init() {}
    virtual void DeInit() {}
    Q_INVOKABLE virtual void PlayEntryAnimation();
    Q_INVOKABLE virtual void PlayExitAnimation();
    /// When the clip's time has passed; at once for a page without that clip.
    virtual void EntryAnimationOver() { OnStart(); }
    virtual void ExitAnimationOver() { OnStop(); }
    virtual void DownloadingComplete();
    /// Whether the page answers the back key itself while it is shown. Of such pages only the topmost
    /// does, and the screen state beneath answers not at all (UIManager::backKeyHolder).
    virtual bool holdsBackKey() const { return false; }

    bool Active = false;
    bool EntryAnimationPlaying = false;
    bool ExitAnimationPlaying = false;
    OnDownloadCompleteCallBack callBack;

protected:
    void Awake() override;
    void OnGameUpdate(float dt) override;

    UIManager* m_UIManager = nullptr;
    CGameFSM* m_GameFSM = nullptr;

private:
    bool startClip(const QString& name, bool& playing, float& length);
    bool clipEnded(bool& playing, float& length, float dt);

    float EntryAnimationTime = 0;
    float ExitAnimationTime = 0;
    float currentTimeTime = 0;
};
