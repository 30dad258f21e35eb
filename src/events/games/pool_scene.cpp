/*
 * Leads from the pool scene back to the game selection, by button or back key.
 */
#include "events/games/pool_scene.h"

#include "core/fsm/game_fsm.h"
#include "core/scenes/scene_loader.h"
#include "engine/input.h"
#include "events/games/game_physics.h"

void PoolSceneNotice::OnBackClick() {
    logicScript::unloadGameScene();
    CGameFSM::S_FSM->ChangeToGameselection();
}

void PoolSceneNotice::Update() {
    if (Input::backPressed())
        OnBackClick();
}

// The pool launch changed the shared physics, so leaving the scene restores the runner's profile.
void PoolSceneNotice::OnDisable() {
    Time::physics() = GamePhysics::runner;
}

#include "moc_pool_scene.cpp"
