/*
 * Drives the sign-up, profile and edit pages through whole journeys and checks what reaches the
 * screen, the preferences in PrefStore, the profile in memory and the one kept by services(). The
 * journeys begin with openSignUp(), openHub() or, for the game services, a launch of their own,
 * and press, run and tap then lead from page to page. Several tests also change a preference, a
 * profile field or a widget directly to set up a case, and such a change has to come before the
 * press that relies on it. Stored genders are numbers, 1 for Male and 2 for Female.
 */
#include "account/account_journey.h"
#include "backend/account/account_states.h"
#include "backend/account/edit_profile_page.h"
#include "backend/account/older/older_profile_page.h"
#include "backend/account/profile_page.h"
#include "backend/account/sign_up_page.h"
#include "backend/game_services/play_games_script.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"

using namespace testing;

namespace {

using Account = AccountJourney;

TEST_F(Account, SignUpWaitsForEveryAnswerAndSavesThem) {
    openSignUp();
    waitUntil([this] { return !controls().contains("cityinputfield"); }, "the position to fill the city");
    run("type m_playername Asha");
    run("choose m_Agedropdown 24");
    // Opens the list and closes it again without picking an entry, which must leave the gender
    // unanswered.
    press("m_Genderdropdown DropdownClose");
    EXPECT_THAT(controls(), Not(Contains("OnNextClick"))) << "opening the list is no choice";
    EXPECT_THAT(texts(), Contains(HasText("fill in every field")));

    run("choose m_Genderdropdown Female");
    tap("OnNextClick");
    waitForState("MAIN");
    const QJsonObject saved = services().profile(player);
    EXPECT_EQ(saved["Name"].toString(), "Asha");
    EXPECT_EQ(saved["Age"].toString(), "24");
    EXPECT_EQ(saved["Gender"].toInt(), 2);
    EXPECT_NE(saved["city"].toString(), "");
    // PrefStore keeps the gender as text, while services() holds the same 2 as a number.
    EXPECT_EQ(PrefStore::GetString("gender"), "2");
    EXPECT_EQ(PrefStore::GetInt("firsttimelogin"), 1);
    EXPECT_FALSE(showing("PROFILE_PAGE"));

    press("OnMenuclick OnHelpClick OnCloseClick");
    EXPECT_THAT(pages(), UnorderedElementsAre("FAVOURITE_CELEBRITY_PAGE", "MENU_PAGE"));
}

TEST_F(Account, WithoutALocalityTheCityIsTypedAndABlankNameIsRefused) {
    openSignUp({"--position", "-60,-30"});
    step(180);
    run("type m_playername A");
    run("type cityinputfield Pune");
    run("choose m_Agedropdown 30");
    run("choose m_Genderdropdown Male");
    step();
    // By now the page has had a step with every answer in place. The two spaces then go straight
    // into the widget, and firsttimelogin still at 0 shows that a name of blanks completes no
    // sign-up.
    page<CSignUpUIPage>(UIPage::SignUp_PAGE).m_playername->setText("  ");
    press("OnNextClick");
    EXPECT_EQ(PrefStore::GetInt("firsttimelogin"), 0);

    // Only the name is typed anew. Pune is still saved, so the refusal must leave the other
    // answers alone.
    run("type m_playername Ravi");
    press("OnNextClick");
    EXPECT_EQ(PrefStore::GetString("playername"), "Ravi");
    EXPECT_EQ(PrefStore::GetString("city"), "Pune");
}

TEST_F(Account, TheProfileShowsItsStatisticsOrSaysThatThereAreNone) {
    openHub();
    // Set before the page opens. A float holds 1250.5 exactly, so the label can be compared digit
    // for digit.
    fsm().m_userprofile->m_CummulativeScore = 1250.5F;
    fsm().m_userprofile->m_TotalTaskCompleted = 7;
    press("OnProfileClick");
    const auto& profile = page<CProfileUIPage>(UIPage::PROFILE_PAGE);
    EXPECT_EQ(profile.m_TitleUserName->text(), "Asha");
    EXPECT_EQ(profile.m_Lifetime_points->text(), "1250.5");
    EXPECT_EQ(profile.m_Taskcompleted->text(), "7");
    EXPECT_EQ(profile.m_Highest_rank->text(), "N/A");

    // The separators are dropped. The number also gives the failure below something to replace.
    profile.setUIPointsOnReceivingScore("1,234,500");
    EXPECT_EQ(profile.m_points->text(), "1234500");
    CPlayGamesScript::instance->getLeaderboardScore("board", CPlayGamesScript::updateProfileScore);
    CPlayGamesScript::instance->loadCurrentPlayerLeaderboardScoreFailedEvent("board", "error");
    EXPECT_EQ(profile.m_points->text(), "N/A");
}

TEST_F(Account, EditingKeepsWhatIsLeftEmptyAndSendsOnlyOnRequest) {
    openHub();
    press("OnProfileClick OnEditClick");
    const auto& edit = page<CEditProfileUIPage>(UIPage::EDIT_PROFILE_PAGE);
    EXPECT_THAT(texts(), IsSupersetOf({"FEMALE", "Pelumo"}));
    // Empties the log, so that the count of 0 below covers the edit and its save alone.
    services().clearLog();
    edit.m_playername->setText("");
    run("choose m_Agedropdown 31");
    press("OnSaveClick");
    EXPECT_EQ(state(), "PLAYER_PROFILE_STATE");
    EXPECT_EQ(fsm().m_userprofile->Name, "Asha");
    EXPECT_EQ(fsm().m_userprofile->Gender, 2);
    EXPECT_EQ(services().count(), 0);

    press("OnEditClick");
    EXPECT_THAT(edit.m_Agedropdown->options(), SizeIs(99));
    run("choose m_Genderdropdown Male");
    press("OnSaveClick OnEditClick OnNextClick");
    waitForState("CELEBRITY_ACTIVITY");
    // The age comes from the first edit and the gender from the second, so a saved edit has to
    // last until OnNextClick sends them together.
    EXPECT_EQ(services().profile(player)["Age"].toString(), "31");
    EXPECT_EQ(services().profile(player)["Gender"].toInt(), 1);
}

TEST_F(Account, TheSignUpPagesBackMarksTheFirstVisitAndLaterOpensTheProfile) {
    openHub();
    auto& signUp = page<CSignUpUIPage>(UIPage::SignUp_PAGE);
    for (const int signedUp : {0, 1}) {
        SCOPED_TRACE(signedUp);
        PrefStore::SetInt("firsttimelogin", signedUp);
        // Both passes start with the profile hidden and the edit page open, so whatever shows
        // afterwards is the work of OnBackClick.
        UIManager::S_UIManager->HidePage(UIPage::PROFILE_PAGE);
        UIManager::S_UIManager->ShowPage(UIPage::EDIT_PROFILE_PAGE);
        signUp.OnBackClick();
        EXPECT_FALSE(showing("EDIT_PROFILE_PAGE"));
        EXPECT_EQ(showing("PROFILE_PAGE"), signedUp == 1);
        EXPECT_EQ(PrefStore::GetInt("firsttimelogin"), 1);
    }
}

TEST_F(Account, ACodeImageOnTheProfileKeepsItsWidthAndTakesItsShape) {
    openHub();
    press("OnProfileClick");
    const Picture& code = *page<CProfileUIPage>(UIPage::PROFILE_PAGE).GeneratedImg;
    const qreal width = code.width();
    auto& state =
        *static_cast<CPlayerProfileState*>(CGameFSM::GetStateByStateEvents(CGameState::PLAYER_PROFILE_STATE));
    // One wide and one tall image. At an unchanged width the first gives a height of half the
    // width, the second one of three times the width.
    for (const QSize size : {QSize(200, 100), QSize(50, 150)}) {
        QImage tex(size, QImage::Format_RGB32);
        tex.fill(Qt::black);
        state.GetCodeImage(tex);
        EXPECT_EQ(code.width(), width);
        EXPECT_DOUBLE_EQ(code.height(), width * size.height() / size.width());
    }
}

TEST_F(Account, TheOlderPagesEditTheNameAndTheAvatar) {
    openHub({"--layout", "older"});
    press("OnProfileClick OnChangeDetailsClick");
    run("type m_playername Meera");
    run("choose m_Citydropdown Pune");
    // Index 3 is the fourth control of this name, and the same index finds the picture in
    // m_lstOfAvatar below.
    tap("OnAvatarPicClick", 3);
    EXPECT_THAT(controls(), Not(Contains("OnSaveClick"))) << "no gender yet";
    press("OnMaleClick OnSaveClick");
    // OnSaveClick alone stores the profile with services() here, where the other edit page needs
    // OnNextClick for it.
    waitForState("CELEBRITY_ACTIVITY");
    rest();
    EXPECT_FALSE(showing("PROFILE_PAGE"));
    EXPECT_EQ(services().profile(player)["Name"].toString(), "Meera");
    EXPECT_EQ(services().profile(player)["Gender"].toInt(), 1);

    press("OnProfileClick");
    EXPECT_THAT(texts(), Contains("Meera"));
    EXPECT_EQ(page<CProfilePage>(UIPage::PROFILE_PAGE).m_pic->source(), fsm().m_lstOfAvatar[3]);
    // An id of -1 falls back to the first avatar.
    EXPECT_EQ(fsm().GetProfilePicForID(-1), fsm().m_lstOfAvatar[0]);
    press("OnBackClick");
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");

    press("OnProfileClick OnChangeDetailsClick OnSkipClick");
    EXPECT_EQ(state(), "MAIN");
}

TEST_F(Account, AScoreSubmissionIsNotedOnlyWithGameServices) {
    for (const bool available : {false, true}) {
        launch({"--play-services", available ? "on" : "off"});
        CPlayGamesScript::submitScore("board", 100, CPlayGamesScript::privateProfileCheck);
        EXPECT_EQ(CPlayGamesScript::instance->currentActionToDoOnRecievingScoreSubmit ==
                      CPlayGamesScript::privateProfileCheck,
                  available);
    }
}

} // namespace
