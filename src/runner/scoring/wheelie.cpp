/*
 * Near misses fill a charge, and a full one lets the button or the up arrow start a wheelie. While
 * it runs, Update narrows the balance zone, moves the marker and counts the time down, then
 * empties the charge. The charge and the running flag live in Runner_SceneManager, where
 * AddScoreOnKMs reads the flag.
 */
#include "runner/scoring/wheelie.h"

#include "engine/game_time.h"
#include "engine/input.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/rider/editor_slider.h"
#include "runner/rider/runner_player.h"

namespace {
constexpr float widestZone = 136;
constexpr float zoneShrinks = 100;
constexpr float shrinkTime = 15;
constexpr float markerLimit = 50;
} // namespace

void Wheelie::Start() {
    EditorSlider::setUp(sliderForEditor);
    meterObj->setVisible(false);
    fillerObj->setFillAmount(0);
}

void Wheelie::UpdateWheelieCounter() const {
    // The count stays at its maximum through a wheelie and returns to 0 in ResetWheelie, so near
    // misses during one are not saved for the next.
    runnerObj->wheelieCounter = std::min(runnerObj->wheelieCounter + 1, runnerObj->maxCountForWheelie);
    fillerObj->setFillAmount(float(runnerObj->wheelieCounter) / float(runnerObj->maxCountForWheelie));
}

void Wheelie::OnClickedWheelie() {
    if (runnerObj->wheelieOn || runnerObj->wheelieCounter < runnerObj->maxCountForWheelie)
        return;
    runnerObj->wheelieOn = true;
    wheelieTimeCounter = 0;
    setRemaining(1);
    meterObj->setVisible(true);
    WheelieHUDAnim->play("Score_text_Anim_1");
    runnerObj->playerObj->SetWheelie(true);
}

void Wheelie::Update() {
    // A keyboard's fingers are on the arrows, far from the button.
    if (Input::keyPressed(Qt::Key_Up) && runnerObj->riding() && Time::deltaTime() > 0)
        OnClickedWheelie();
    if (!runnerObj->wheelieOn)
        return;
    wheelieTimeCounter += Time::deltaTime();
    // After 6 s the zone is 136 - 40 = 96 wide. It stops shrinking at 15 s, which the default
    // wheelie of 7 s does not reach.
    setGreenObjCurrentWidth(widestZone - std::min(wheelieTimeCounter, shrinkTime) * zoneShrinks / shrinkTime);
    moveMarker();
    setRemaining(1 - wheelieTimeCounter / wheelieTime);
    if (wheelieTimeCounter > wheelieTime)
        DeActivateWheelie();
}

void Wheelie::moveMarker() {
    // A slider value replaces the tilt. With tilt, a reading of -0.5 holds the marker still.
    const float step = EditorSlider::value(sliderForEditor).value_or(Input::acceleration().y() + 0.5F) * 3;
    // Just the limit in the direction of travel is tested, so a marker at one end can still move
    // back.
    if (step > 0 ? markerX() < markerLimit : markerX() > -markerLimit)
        setMarkerX(markerX() + step);
}

void Wheelie::DeActivateWheelie() {
    // ResetWheelie alone does not tell the player object that the wheelie is over.
    ResetWheelie();
    runnerObj->playerObj->SetWheelie(false);
}

void Wheelie::ResetWheelie() {
    runnerObj->wheelieOn = false;
    runnerObj->wheelieCounter = 0;
    meterObj->setVisible(false);
    WheelieHUDAnim->play("Idle");
    fillerObj->setFillAmount(0);
    setMarkerX(0);
    setRemaining(0);
    setGreenObjCurrentWidth(widestZone);
}

#include "moc_wheelie.cpp"
