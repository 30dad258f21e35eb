/*
 * Takes a run from its end to the game over panel, and from there to the lobby or into another
 * run. setGameOverPanelActive() lets one call through per run, builds the share card, then either
 * shows the panel or goes through postDeath(), which stores the score and submits it. A new best
 * holds the panel back until its post is reported, while other scores show it at once.
 * resetGameOver() has to come before the next run, as it reopens the latch and forgets the awaited
 * post.
 */
#include "runner/control/runner_scene_manager.h"

#include "backend/adverts/video_adverts.h"
#include "backend/analytics/analytic_manager.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "core/text/number_text.h"
#include "platform/pref_store.h"
#include "runner/game_over/game_over_page.h"
#include "runner/share/screen_shot_script.h"
#include "runner/sound/sound_script.h"

namespace {

constexpr int maxCounterToShowAds = 2;

CNetworkManager& network() {
    return *CGameFSM::S_FSM->m_NetworkManager;
}

// Shared by all controllers, since a repeated post can outlive the scene of its run.
int nextRunToken() {
    // The first token handed out is 1, so the 0 that resetGameOver() stores matches no post.
    static int last = 0;
    return ++last;
}

} // namespace

void Runner_SceneManager::setGameOverPanelActive(bool active) {
    // The latch is tested last, so a call with active false, or with the panel already up, does
    // not use it up. Once set, it turns away repeated calls while the panel still waits for a
    // post.
    if (!active || gameOverPanel->isVisible() || std::exchange(doOncePostDeath, true))
        return;
    buildShareCard();
    PrefStore::SetInt("totalgameplaycount", PrefStore::GetInt("totalgameplaycount") + 1);

    if (GameOverPage::inCompetition()) {
        // With index_None, postDeath() decides when the panel appears. With another index nothing
        // is submitted, and the panel opens with its restart button off.
        if (network().current_indexForFlowChange == CNetworkManager::index_None) {
            postDeath();
            return;
        }
        gameOverPanel->m_restart_butt->setInteractable(false);
    }
    showGameOverPanel();
}

void Runner_SceneManager::buildShareCard() {
    // The card stands still at full scale for the capture, and the callback below sets its
    // animation going afterwards.
    shareCardAnimator->setRunning(false);
    screenShotContentsObj->setVisible(true);
    screenShotContentsObj->setScale(1);
    // Totals are kept in whole hundredths, so 12345 is shown as 123.45.
    screenshotTotalScore->setText(twoDecimals(double(finalHundredths()) / 100));
    ScreenShotObj->showLastScreenShot();
    ScreenShotObj->takeScreenShot({}, {}, false, [this] {
        shareCardAnimator->play("ScreenshotAnimation");
        shareCardAnimator->setRunning(true);
    });
}

void Runner_SceneManager::postDeath() {
    CAnalyticManager::ScorePostEvent(getFinalScore(), totalGameTimeCounter);
    // This has to precede runLoopForScoreSubmission(), which reads the score back from this key.
    PrefStore::SetLong("LAST_SCORE", finalHundredths());
    runLoopForScoreSubmission();
}

// The posts run on the client, which repeats a failed one by itself, whatever has become of this run.
void Runner_SceneManager::runLoopForScoreSubmission() {
    CNetworkManager& client = network();
    CEventUserProfile& profile = CGameFSM::S_FSM->m_EventUserProfile;
    const qint64 score = PrefStore::GetLong("LAST_SCORE");

    // A tie is no new best: 5000 against a best of 5000 takes the lower path and shows the panel
    // at once.
    if (score > profile.best()) {
        profile.HighestScore = QString::number(score);
        PrefStore::SetString("BestScore", profile.HighestScore);
        // Noted before the post starts, so that even an immediate answer finds its token in place.
        awaitedPost_ = nextRunToken();
        // Each new best in the same scene comes through here again, and the unique connection
        // keeps one signal from calling the slot several times.
        connect(&client, &CNetworkManager::masterScorePosted, this, &Runner_SceneManager::onMasterScorePosted,
                Qt::UniqueConnection);
        client.StartRoutine(client.SendGameScoreMasterDump(score, awaitedPost_));
        CAnalyticManager::AddEventWithDict(
            "Event_Racing_Score_Sent_Highscore",
            {{"Score", profile.HighestScore}, {"GameTime", decimalText(totalGameTimeCounter)}});
        return;
    }

    showGameOverPanel();
    if (client.hasPreviouslyMadeInLeaderboard) {
        // For such a player -1 replaces the stored score, and no tournament post is sent.
        PrefStore::SetLong("LAST_SCORE", -1);
        CAnalyticManager::AddEvent("Event_Racing_Previous_Winner_Game_Complete");
    } else {
        CAnalyticManager::AddEvent("Event_Racing_Score_Sent");
        client.StartRoutine(client.SendGameScoreTournamentLeaderboard(score));
    }
}

// A post can finish after a restart. Its token then differs from awaitedPost_, so it cannot open
// the panel over the new run.
void Runner_SceneManager::onMasterScorePosted(int run) {
    if (run == awaitedPost_ && gameStarted())
        showGameOverPanel();
}

void Runner_SceneManager::showGameOverPanel() const {
    UIManager::S_UIManager->HidePage(UIPage::LOADING_PAGE);
    gameOverPanel->setVisible(true);
}

void Runner_SceneManager::handleHomeScreen() {
    gameOverPanel->clearlist();
    soundScriptRef->PlayButtonSound();
    m_GameHUD->setVisible(false);
    gameOverPanel->setVisible(false);
    screenShotContentsObj->setVisible(false);
    PrefStore::SetInt("PopupFeedbackForInGame", 1);
    CAnalyticManager::AddEvent("Event_Racing_Main_Menu_From_Ingame");
    leaveRun();
    CGameFSM::S_FSM->ChangeToMainmenuState();
    offerAdvert(false);
}

void Runner_SceneManager::OnRestartClicked() {
    ++restartcount;
    CAnalyticManager::AddEvent("Event_Racing_Restart");
    CAnalyticManager::AddEvent("Event_Racing_RestartCount_" + QString::number(restartcount));
    soundScriptRef->PlayButtonSound();
    offerAdvert(true);
    gameOverPanel->setVisible(false);
    beginRestart();
}

void Runner_SceneManager::offerAdvert(bool onRetry) const {
    if (network().m_gameData.m_AdEnable == 1 && AdHandler->checkForAd(onRetry))
        AdHandler->showAd(onRetry);
}

void Runner_SceneManager::checkForAdLogic() {
    // Counting from 0, the first two calls return here, and the third shows an advert and starts
    // the count again.
    if (++adCounter <= maxCounterToShowAds)
        return;
    adCounter = 0;
    AdHandler->showAd(true);
}

void Runner_SceneManager::takeScreenShotInGame() {
    ScreenShotObj->takeScreenShot(objectsToHideForScreenshot, {}, false);
    // The capture above happens on every call, but the HUD makes its entry on the first one alone.
    if (std::exchange(callonlyonce, true))
        return;
    m_GameHUD->setVisible(true);
    m_UI_flickeranim->play("GameHUD_Entry_Anim_1");
}

void Runner_SceneManager::resetGameOver() {
    doOncePostDeath = false;
    awaitedPost_ = 0;
    gameOverPanel->clearlist();
    shareCardAnimator->play("Idle");
    screenShotContentsObj->setVisible(false);
    ScreenShotObj->clearTexture();
}
