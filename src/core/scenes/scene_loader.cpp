/*
 * Loads the map and game scenes on top of the main scene and unloads them again. The static calls
 * only request the change; the two slots then choose the active scene, and they are connected only
 * between OnEnable and OnDisable.
 */
#include "core/scenes/scene_loader.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/scenes.h"
#include "events/scanner/qr_scanner.h"
#include "platform/device.h"
#include "platform/pref_store.h"

namespace {

void useMenuDisplay() {
    // Also runs after a game scene is unloaded, so the menus get portrait and normal sleep back
    // whatever the game had set.
    Device::get().setScreenOrientation(Orientation::Portrait);
    Device::get().setKeepAwake(false);
}

void clearFlag(const QString& key) {
    if (PrefStore::GetInt(key) == 1)
        PrefStore::SetInt(key, 0);
}

} // namespace

logicScript::~logicScript() {
    instance = nullptr;
}

void logicScript::Start() {
    useMenuDisplay();
    instance = this;
}

void logicScript::OnEnable() {
    // The slots are static, but passing this as the context lets OnDisable drop both connections
    // with one disconnect.
    connect(&Scenes::get(), &Scenes::sceneLoaded, this, &logicScript::onSceneLoaded);
    connect(&Scenes::get(), &Scenes::sceneUnloaded, this, &logicScript::onSceneUnloaded);
}

void logicScript::OnDisable() {
    Scenes::get().disconnect(this);
}

void logicScript::loadMapScene() {
    CGameFSM::S_FSM->m_commonBG->setVisible(false);
    Scenes::get().loadAdditive(SceneName::Map);
    CGameFSM::S_FSM->mapsceneloaded = true;
}

void logicScript::unLoadMapScene() {
    CGameFSM::S_FSM->mapsceneloaded = false;
    Scenes::get().unload(SceneName::Map);
    CGameFSM::S_FSM->m_commonBG->setVisible(true);
}

void logicScript::loadTurbexScene() {
    Scenes::get().loadAdditive(CGameFSM::curGameSceneToLoad);
}

void logicScript::unloadGameScene() {
    Scenes::get().unload(CGameFSM::curGameSceneToLoad);
    useMenuDisplay();
}

bool logicScript::isScene_CurrentlyLoaded(const QString& name) {
    return Scenes::get().isLoaded(name);
}

void logicScript::onSceneLoaded(const QString& name) {
    const bool game = name == CGameFSM::curGameSceneToLoad;
    // The loading page stays up until the game scene itself reports that it has loaded.
    if (game)
        UIManager::S_UIManager->HidePage(UIPage::POTRAIT_LOADING_PAGE);
    if (game || name == SceneName::Map)
        Scenes::get().setActiveScene(name);
}

void logicScript::onSceneUnloaded(const QString& name) {
    Scenes::get().setActiveScene(SceneName::Main);
    // Any name other than the map's counts as a game here.
    clearFlag(name == SceneName::Map ? "PopupFeedbackForMap" : "PopupFeedbackForInGame");
}

#include "moc_scene_loader.cpp"
