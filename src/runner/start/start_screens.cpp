/*
 * Runs the screens that come before a run and passes the player's choices to the scene manager.
 * The title panel hides itself and hands over with OnPlayClick; the pre-game page changes traffic,
 * steering and touch gains directly on the manager, then starts the game. The page keeps no copy
 * of those settings, so each change is followed by showChoices, which reads them back.
 */
#include "runner/start/start_screens.h"

#include "core/fsm/game_fsm.h"
#include "core/text/number_text.h"
#include "engine/input.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"
#include "runner/control/runner_scene_manager.h"

void BeforeRunScreen::Start() {
    const CGameFSM* fsm = CGameFSM::S_FSM;
    if (!fsm)
        return;
    // Without pictures for the favourite, the image keeps the source it already has.
    if (const auto* pictures = fsm->m_CelebrityManager->builtInPictures(fsm->favouriteselectedID))
        favCelbImage->setSource(pictures->m_GameStartTexture);
}

void CStartPage::OnPlayButtonClick() {
    setVisible(false);
    m_RunnerSceneManager->OnPlayClick();
}

void CStartPage::Update() {
    if (Device::get().info().isEditor && Input::keyPressed(Qt::Key_Space))
        OnPlayButtonClick();
}

void PreGameStartPage::Start() {
    // This override replaces the base's Start, so the picture has to be asked for here.
    BeforeRunScreen::Start();
    showChoices();
}

void PreGameStartPage::Update() {
    // The exchange runs only in landscape and sets the flag as it tests it, so holding the phone
    // sideways starts the run once, not every frame.
    if (Device::get().physicalOrientation() == Orientation::Landscape && !std::exchange(m_IsLandscape, true))
        OnPlayButtonClick();
}

void PreGameStartPage::OnPlayButtonClick() {
    setVisible(false);
    m_RunnerSceneManager->StartTheGame();
    m_RunnerSceneManager->aftertouchtostart();
}

void PreGameStartPage::OnTwoWayTrafficClick() {
    m_RunnerSceneManager->SetTwoWayTrafficStatus(!m_RunnerSceneManager->twoWayTrafficOn);
    showChoices();
}

void PreGameStartPage::OnTiltClick() {
    m_RunnerSceneManager->SetTiltStatus(!m_RunnerSceneManager->tiltOn);
    showChoices();
}

void PreGameStartPage::OnTouchDebugClick(int id) {
    if (id >= 0 && id <= 3) {
        // The id's half picks the gain and its parity the direction: 3 is not below 2 and is odd,
        // so touchDecreValue rises by 0.1.
        float& gain = id < 2 ? m_RunnerSceneManager->touchIncreValue : m_RunnerSceneManager->touchDecreValue;
        gain += id % 2 == 0 ? -0.1F : 0.1F;
    }
    showChoices();
}

void PreGameStartPage::showChoices() const {
    const Runner_SceneManager& runner = *m_RunnerSceneManager;
    trafficStatusText->setText(runner.twoWayTrafficOn ? "2 Way Traffic" : "1 Way Traffic");
    tiltStatusText->setText(runner.tiltOn ? "Tilt" : "Touch");
    tempTouchIncreValue->setText(twoDecimals(runner.touchIncreValue));
    tempTouchDecreValue->setText(twoDecimals(runner.touchDecreValue));
}

#include "moc_start_screens.cpp"
