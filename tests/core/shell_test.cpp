/*
 * Checks the shell piece by piece: the state machine, the loading of scenes, the entry clips of
 * pages and the coloured log. The state machine runs on bare objects whose states write their
 * entries and exits into a shared list, so the order of calls is the result. The other tests load
 * a small scene or launch the app.
 */
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "engine/log.h"
#include "support/scene_test.h"

using namespace testing;

namespace {

// Writes its entries and exits into a list owned by the test. With a target in passesTo it asks
// for the next state while its own OnEnter is still running; the default NONE_STATE must not lead
// anywhere.
struct Screen : CGameState {
    Screen(StateEvents key, QStringList& calls, StateEvents passesTo = NONE_STATE)
        : CGameState(key), calls(calls), passesTo(passesTo) {}

    void OnEnter() override {
        calls << "enter " + QString::number(m_stateEvent);
        TransitionTo(passesTo);
    }
    void OnExit() override { calls << "exit " + QString::number(m_stateEvent); }

    QStringList& calls;
    StateEvents passesTo;
};

using Shell = SceneTest;

} // namespace

TEST(StateMachine, AStateThatPassesOnAtEntryBecomesThePreviousOne) {
    QStringList calls;
    const Loop loop;
    CGameFSM fsm;
    Screen first(CGameState::LOADING, calls);
    Screen passing(CGameState::MAIN, calls, CGameState::HELP_STATE);
    Screen last(CGameState::HELP_STATE, calls);
    for (Screen* state : {&first, &passing, &last})
        state->Init(&fsm, state->m_stateEvent);

    // No state was registered for REGISTRATION, so asking for it must not add an entry. MAIN
    // passes on at once, which makes it the previous state although it was current only during its
    // OnEnter.
    for (const auto key : {CGameState::LOADING, CGameState::REGISTRATION, CGameState::MAIN})
        fsm.TransitionTo(key);
    EXPECT_THAT(calls, ElementsAre("enter 1", "exit 1", "enter 3", "exit 3", "enter 16"));
    EXPECT_EQ(CGameFSM::m_previousState, &passing);
    EXPECT_EQ(fsm.GetCurrentState(), &last);
}

TEST_F(Shell, AFaultySceneFailsAtLoadAndNamesTheFault) {
    const auto names = [](const char* text) { return ThrowsMessage<SceneError>(HasSubstr(text)); };
    EXPECT_THAT([&] { load("ClipAnimator { Clip {} }"); }, names("property name"));
    // This scene loads without complaint; its fault comes out when the state machine is
    // initialised.
    load("CSplashScreenState {}");
    EXPECT_THAT([] { CGameFSM::S_FSM->Init(); }, names("SPLASHSCREEN_STATE"));
}

TEST_F(Shell, PageClipsStandStillWithTimeAndAShownPageIsNotShownAgain) {
    launch();
    UIManager& manager = *UIManager::S_UIManager;
    const UIPage& page = *manager.GetPagebyID(UIPage::SCORE_NOT_POSTED_PAGE);
    manager.ShowPage(UIPage::SCORE_NOT_POSTED_PAGE);
    // Neither a time scale of zero nor the pause flag may move the clip. Sixty frames of each
    // would otherwise have brought it to its end before the check below.
    Time::setTimeScale(0);
    step(60);
    Time::setTimeScale(1);
    CGameFSM::S_FSM->m_bPauseGame = true;
    step(60);
    CGameFSM::S_FSM->m_bPauseGame = false;

    // The comparison comes before the addition.
    driver().app().loop().frame(1);
    // The long frame carries the clip past its end, but the end is noticed in the next frame, so
    // the flag is still set here.
    EXPECT_TRUE(page.EntryAnimationPlaying);
    step();
    manager.ShowPage(UIPage::SCORE_NOT_POSTED_PAGE);
    manager.ShowPage(UIPage::NONE_PAGE);
    EXPECT_FALSE(page.EntryAnimationPlaying);
}

TEST_F(Shell, TheColourLogWritesForEverybodyAndForTheChosenDeveloper) {
    launch();
    QStringList lines;
    Log::redirect([&](const QString& line) { lines << line; });
    // Three users write but two lines are expected: the one for everybody and the one for the
    // chosen developer.
    for (const CLog::Users user : {CLog::AllUsers, CLog::Wubric, CLog::Lunmer})
        CLog::Add("hi", user);
    Log::redirect({});
    EXPECT_THAT(lines, ElementsAre("<color=#FFFFFF>[hi] </color>", "<color=#99CCFF>[hi] </color>"));
}
