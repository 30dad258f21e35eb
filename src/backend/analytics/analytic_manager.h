#pragma once

#include "core/shell/ui_page.h"

#include <QVariantMap>

/// Sends events to the analytics service. Visits, cancels and clicks only go to the log.
class CAnalyticManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum pageIds {
        LOADING_PAGE,
        INGAME_LOADING_PAGE,
        REGISTRATION_MOBNO_PAGE,
        REGISTRATION_OTP_PAGE,
        CHOOSE_FAV_CELB_PAGE,
        CELEBRITY_ACTIVITY_PAGE,
        QR_LIST_PAGE,
        QR_CODE_GENERATE_PAGE,
        MAP_LIST_PAGE,
        CHECK_IN_PAGE,
        FEEDBACK_GAME_PAGE,
        GAMEPLAY_CONFIRMATION_PAGE,
        MENU_PAGE,
        WELCOME_VIDEO_REWARD_PAGE,
        INFORMATION_SUB_PAGE,
        HELP_PAGE,
        LEGAL_PAGE,
        PREGAMEPLAY_PAGE,
        START_PAGE,
        STEP_PAGE,
        MAIN_BANNER_PAGE,
        FEEDBACK_QR_PAGE,
        FEEDBACK_LOCATION_PAGE,
        EDIT_PROFILE_PAGE,
        LOCATION_PERMISSION_PAGE,
        GAME_OVER_PAGE,
        FORCE_UPDATE_PAGE,
        NO_INTERNET_PAGE,
        GOOGLE_PLAY_PAGE,
        JACKPOT_VIDEO_REWARD_PAGE,
        SignUp_PAGE,
        PROFILE_PAGE,
        LEADERBOARD_PAGE,
        NOTIFICATION_BELL_CLICK_PAGE,
        MAIN_HUD_PAGE,
        POOLPLAY_CONFIRMATION_PAGE,
        GAME_SELECTION_PAGE = POOLPLAY_CONFIRMATION_PAGE,
    };
    Q_ENUM(pageIds)

    static void AddEvent(const QString& name);
    static void AddEventWithDict(const QString& name, const QVariantMap& parameters);
    static void ScorePostEvent(float score, float time);
    static void DeviceBackEvent(pageIds page);

    static void ScreenVisit(pageIds page);
    static void ScreenVisit(pageIds page, pageIds fromPage);
    static void ScreenVisit(UIPage::EUIPageId page);
    static void ScreenCancel(pageIds page);
    static void ScreenButtonClick(pageIds page, const QString& button);

    static void TaskCompleted(int taskID, float score);
    static void GameTaskCompleted(int taskID, float score) { TaskCompleted(taskID, score); }
    static void GamePracticeTaskCompleted(int taskID, float score) { TaskCompleted(taskID, score); }
};
