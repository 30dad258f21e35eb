/*
 * Runs the app's state machine: one current state gets the frame updates, and TransitionTo swaps
 * it for another. Start prepares preferences, pages and states before entering the splash screen.
 * States are kept twice, in a static list that Init walks and in a map by key that transitions
 * use. m_bPauseGame stops the updates of states and pages alike, but not transitions.
 */
#include "core/fsm/game_fsm.h"

#include "backend/device/play_services_checker.h"
#include "backend/network/network_manager.h"
#include "core/shell/enum_name.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "engine/log.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/sound/sound_script.h"

CGameFSM::CGameFSM() {
    S_FSM = this;
}

CGameFSM::~CGameFSM() {
    // These members are static and would outlive the machine, leaving pointers to states of a
    // scene that is gone.
    S_FSM = nullptr;
    m_previousState = nullptr;
    m_lstGameStates.clear();
    curGameSceneToLoad.clear();
    curAssetBundleToLoad.clear();
}

void CGameFSM::Awake() {
    Log::setEnabled(false);
}

void CGameFSM::Start() {
    // The wipe comes first, or it would take the values that Init stores with it.
    if (DeleteAllPlayerPrefs)
        PrefStore::DeleteAll();
    Init();
    saveWinnertournamentdata();
    IsIndian = PlayServicesChecker::isCountryIndia();
    TransitionTo(CGameState::SPLASHSCREEN_STATE);
}

void CGameFSM::Init() {
    m_currentState = nullptr;
    // AddTransition throws for a key already in the map, so a repeated Init has to start with an
    // empty one.
    m_DictGameStates.clear();
    m_UIManager = UIManager::S_UIManager;
    m_UIManager->m_bGenuineStart = true;
    m_UIManager->DoStart();
    PrefStore::SetInt("PopupFeedbackForInGame", 0);
    PrefStore::SetInt("PopupFeedbackForMap", 0);
    for (CGameState* state : std::as_const(m_lstGameStates))
        state->Init(this, state->m_stateEvent);
}

void CGameFSM::Update() {
    if (m_bPauseGame)
        return;
    // The state runs before the pages, so pages see what it changed in the same frame.
    GameUpdate(Time::deltaTime());
    m_UIManager->GameUpdate(Time::deltaTime());
}

void CGameFSM::FixedUpdate() {
    if (!m_bPauseGame)
        m_UIManager->FixGameUpdate(Time::deltaTime());
}

void CGameFSM::LateUpdate() {
    if (!m_bPauseGame)
        LateGameUpdate(Time::deltaTime());
}

void CGameFSM::GameUpdate(float dt) {
    enableUserLocationService();
    if (m_currentState)
        m_currentState->GameUpdate(dt);
}

void CGameFSM::LateGameUpdate(float dt) {
    if (m_currentState)
        m_currentState->LateGameUpdate(dt);
}

void CGameFSM::TransitionTo(CGameState::StateEvents key, bool /*aUseLoading*/) {
    Log::line(" ----- " + enumName(key));
    // A key without a state gives null, and the current state then stays in place.
    CGameState* state = m_DictGameStates.value(key);
    if (!state)
        return;
    Log::line(QStringLiteral("FSM '%1' will transit to state: %2 from state: %3")
                  .arg(objectName(), enumName(key), m_currentState ? enumName(currentKey()) : "None"));
    TransitionTo(state);
}

void CGameFSM::TransitionTo(CGameState* state) {
    if (m_currentState) {
        // Set before OnExit, so previousKey already names the state being left while it cleans up.
        m_previousState = m_currentState;
        m_currentState->OnExit();
    }
    // These three screens lie outside the events. Closing happens after the old state's OnExit and
    // before the new one's OnEnter, so pages that the new state opens are not closed again.
    switch (state->m_stateEvent) {
    case CGameState::REGISTRATION_MOBNO_STATE:
    case CGameState::TOUCH_TO_START_STATE:
    case CGameState::MAIN_MENU:
        closeEventScreens();
        break;
    default:
        break;
    }
    m_currentState = state;
    state->OnEnter();
}

void CGameFSM::AddState(CGameState* state) {
    if (state)
        m_lstGameStates.append(state);
}

void CGameFSM::AddTransition(CGameState* state, CGameState::StateEvents key) {
    if (m_DictGameStates.contains(key))
        throw SceneError("the scene has two states with the key " + enumName(key));
    state->m_stateEvent = key;
    m_DictGameStates[key] = state;
}

// Searches the static list by each state's own key and returns the first match, whereas
// TransitionTo looks in the map.
CGameState* CGameFSM::GetStateByStateEvents(CGameState::StateEvents key) {
    const auto found = std::ranges::find(m_lstGameStates, key, &CGameState::m_stateEvent);
    return found == m_lstGameStates.end() ? nullptr : *found;
}

CGameState::StateEvents CGameFSM::currentKey() const {
    return m_currentState ? m_currentState->m_stateEvent : CGameState::NONE_STATE;
}

CGameState::StateEvents CGameFSM::previousKey() {
    return m_previousState ? m_previousState->m_stateEvent : CGameState::NONE_STATE;
}

void CGameFSM::ChangeToMain() {
    m_commonBG->setVisible(true);
    TransitionTo(CGameState::MAIN);
}

void CGameFSM::ChangeToTouchTostart() {
    m_UIManager->HidePage(UIPage::LOADING_PAGE);
    TransitionTo(CGameState::TOUCH_TO_START_STATE);
}

void CGameFSM::PlayButtonSound() const {
    // Needs m_RunnerSceneManager to be set; there is no null check here.
    m_RunnerSceneManager->soundScriptRef->PlayButtonSound();
}

#include "moc_game_fsm.cpp"
