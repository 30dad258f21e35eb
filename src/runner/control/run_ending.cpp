/*
 * Ends a run in one of two ways, a crash or a clock that has run out, and both meet in endRun.
 * Update calls updateCrash first and updateDanger after it, unless the crash tilt finished in that
 * same frame. playerCollided stops the ride, while gameOver marks that the end has been handled
 * and keeps the tilt from starting again.
 */
#include "runner/control/runner_scene_manager.h"

#include "engine/game_time.h"
#include "runner/legacy/game_balancing.h"
#include "runner/sound/sound_script.h"

#include <cmath>

namespace {
constexpr float triggerTimeForEndgame = 16;
constexpr float rollRate = 200;
constexpr float rollEnd = -170;
constexpr float deathAnimationLength = 2;
} // namespace

void Runner_SceneManager::SetPlayerCollided(bool collided) {
    playerCollided = collided;
    if (!collided)
        return;
    soundScriptRef->StopVO(SoundScript::QELTO_GENERAL);
    soundScriptRef->PlayVO(SoundScript::QELTO_CRASH);
}

bool Runner_SceneManager::updateCrash() {
    const bool crashed = playerCollided && !GodModeEnabled;
    if (crashed) {
        for (QQuickItem* part : {hudObj1, hudObj2, m_GameHUD})
            part->setVisible(false);
    }
    if (crashed && !gameOver) {
        // At 200 degrees a second the tilt passes -170 after about 0.85 s, and the panel opens
        // then. The death animation has its own wait of 2 s and reaches endRun a second time.
        playerCollidedXAngle -= rollRate * Time::deltaTime();
        if (playerCollidedXAngle < rollEnd) {
            playerCollidedXAngle = 0;
            endRun();
            return true;
        }
        playerCamRef.euler = worldCamRef.euler = {playerCollidedXAngle, 0, playerCollidedXAngle * 0.5F};
        if (!deathAnimation_.pending) {
            DangerEndTimeText->setVisible(false);
            playerCamRef.active = false;
            worldCamAnimator->setRunning(true);
            worldCamAnimator->play("Death_Anim_1");
            deathAnimation_.start();
        }
    }
    if (deathAnimation_.over(Time::deltaTime(), deathAnimationLength))
        endRun();
    return false;
}

void Runner_SceneManager::updateDanger() {
    const float clock = totalTimeRemainingCounter;
    const bool timeOut = clock <= 0 && !GodModeEnabled;
    if (clock <= triggerTimeForEndgame) {
        // The sound starts only in the frame that crosses 16 s. hideDanger clears the flag, so a
        // clock that rises above 16 and falls again starts it anew.
        if (!std::exchange(timeBelowCritical, true))
            soundScriptRef->PlayTimerRunOutSound(true);
        DangerEndgameObj->setVisible(true);
        DangerEndTimeText->setVisible(!timeOut);
        // The red deepens as time runs out: at 16 s the alpha is 1 - 105/255, about 0.59, and at 0
        // it is 1. In god mode the clock may go below 0, where the cap holds it at 1.
        DangerEndgameVignetteImg->setColor(
            QColor::fromRgbF(1, 0, 0, std::min(1.0F, 1 - 6.5625F * clock / 255)));
        DangerEndTimeText->setText(QString::number(int(std::floor(clock))));
    } else if (timeBelowCritical) {
        hideDanger();
    }
    if (timeOut) {
        // Set directly, not through SetPlayerCollided, so no crash line is spoken. endRun sets
        // gameOver, so the next updateCrash hides the HUD but does not tilt the cameras.
        playerCollided = true;
        m_UI_flickeranim->play("GameHUD_Exit_Anim_1");
        endRun();
    }
}

void Runner_SceneManager::hideDanger() {
    timeBelowCritical = false;
    soundScriptRef->PlayTimerRunOutSound(false);
    DangerEndgameObj->setVisible(false);
    DangerEndTimeText->setVisible(false);
}

// Reached more than once in a run; the game-over step acts only the first time.
void Runner_SceneManager::endRun() {
    gameOver = true;
    soundScriptRef->PlayTimerRunOutSound(false);
    setGameOverPanelActive(true);
    playerScoreText->setVisible(false);
    if (legacyMode())
        gameBalancingSCriptRef->DebugGameBalancing(-1);
}

void Runner_SceneManager::triggerEndTextScaleZeroToOne() {
    if (DangerEndTimeText->isVisible())
        return;
    DangerEndTimeText->setVisible(true);
    endTextTimer_ = 0;
}

void Runner_SceneManager::updateEndTextScaleZeroToOne() {
    // The scale falls from 1 to 0 in 0.8 s and then begins again at 1. The last step may carry the
    // timer past 1, hence the lower bound of 0.
    endTextTimer_ = endTextTimer_ <= 1 ? endTextTimer_ + 1.25F * Time::deltaTime() : 0;
    DangerEndTimeText->setScale(std::max(0.0F, 1 - endTextTimer_));
}
