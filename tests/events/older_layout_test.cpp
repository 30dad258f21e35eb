/*
 * Drives the older event layout and the main bar the way a user would: it taps controls by handler
 * name, steps frames, then reads back the state, the shown pages, the texts and the log.
 * OlderEventPage opens the hub and then opens it again in the older layout, and its tapTile leads
 * into one tile's task. MainBar is the plain journey fixture, whose tests bring the bar up by
 * command. Some tests also set fields of the global state machine or of a page directly, and must
 * do so before the step that depends on them.
 */
#include "core/fsm/game_fsm.h"
#include "core/older/main_bar_page.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "events/hub/older/activity_tile.h"
#include "events/store/celebrity_manager.h"
#include "events/tasks/score_manager.h"
#include "platform/pref_store.h"
#include "support/event_journey.h"

#include <QScopeGuard>

using namespace testing;

namespace {

struct OlderEventPage : EventJourney {
    void reachEventPage() {
        reachHub();
        reachHub({"--layout", "older"});
    }

    // In reading order, before the drawer's handle of the same name.
    void tapTile(int index) {
        // The control is tapped just when it is on offer, so the helper works from either state of
        // the page.
        if (controls().contains("OnNewTaskClick"))
            tap("OnNewTaskClick");
        step(30);
        QList<activityScript*> tiles =
            findInScene<activityScript>(UIManager::S_UIManager->GetPagebyID(UIPage::CELEBRITY_ACTIVITY_PAGE));
        // A failed ASSERT returns from this helper alone: the tap is skipped, but the calling test
        // runs on. With four tiles the valid indices are 0 to 3.
        ASSERT_EQ(tiles.size(), 4);
        tap("OnTaskClick", index);
    }
};

using MainBar = EventJourney;

} // namespace

TEST_F(OlderEventPage, ItsTilesRouteOnTheSecondFrameAndTheHudLeadsAwayAndBack) {
    reachEventPage();
    EXPECT_THAT(texts(), AllOf(Contains("Mr.Qelto"), Contains("WATCH"), Not(Contains("Scan"))));
    QStringList log;
    Log::redirect([&](const QString& line) { log << line; });
    tapTile(2);
    // Read before the extra step on purpose: the tap alone must leave the state as it was, and the
    // next frame makes the change.
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");
    step();
    Log::redirect({});
    EXPECT_EQ(state(), "QR_LIST_STATE");
    EXPECT_THAT(log, Contains(HasText("[Scan QR Code]")));
    back();
    waitForPage("CELEBRITY_ACTIVITY_PAGE");
    tapTile(0);
    step(30);
    EXPECT_THAT(pages(),
                AllOf(Contains("GAMEPLAY_CONFIRMATION_PAGE"), Not(Contains("CELEBRITY_ACTIVITY_PAGE"))));
    back();
    step(30);

    for (const auto& [tab, page] :
         {std::pair{"OnProfileClick", "PROFILE_PAGE"}, {"OnHelpClick", "HELP_PAGE"}}) {
        tap(tab);
        waitForPage(page);
        tap("OnHomeClick");
        waitForPage("CELEBRITY_ACTIVITY_PAGE");
    }
    tap("OnLeaderBoardClick");
    waitForPage("CELEBRITY_LEADERBOARD_PAGE");
    tap("OnBackClick");
    tap("BackClick");
    waitForState("MAIN_MENU");
}

TEST_F(OlderEventPage, ComesBackWhenAPressLeadsNowhere) {
    reachEventPage();
    run("location off");
    tapTile(1);
    waitForPage("LOCATION_PERM_PAGE");
    tap("OnBackClick");
    step(30);
    EXPECT_THAT(pages(), ElementsAre("CELEBRITY_ACTIVITY_PAGE", "MAIN_HUD_PAGE"));

    CGameFSM::S_FSM->TournamentIsLive = false;
    tap("Bannerclick", 1);
    step(60);
    EXPECT_THAT(pages(), ElementsAre("CELEBRITY_ACTIVITY_PAGE", "MAIN_HUD_PAGE"));
    EXPECT_THAT(texts(), AllOf(Contains("Practice").Times(2), Not(Contains("Scan"))));
}

TEST_F(OlderEventPage, TheDrawersOpenAndLockForAMomentAndADoneActivityKeepsItsMultiplier) {
    reachEventPage();
    QStringList log;
    Log::redirect([&](const QString& line) { log << line; });
    // Declared after the log, so it is destroyed first. The redirect, which holds a reference to
    // the log, is therefore gone before the list is, even if the test ends early.
    const auto restore = qScopeGuard([] { Log::redirect({}); });
    tap("OnTaskClick");
    EXPECT_THAT(texts(), Contains("Scan"));
    EXPECT_THAT(controls(), Not(Contains("OnTaskcloseClick")));
    step(50);
    tap("OnNewLeaderboardClick");
    EXPECT_THAT(texts(), AllOf(Contains("No standings to show"), Not(Contains("Scan"))));
    tap("OnTaskcloseClick");
    EXPECT_THAT(controls(), Contains("Bannerclick"));
    EXPECT_THAT(log,
                AllOf(Contains(HasText("[taskclick]")).Times(1),
                      Contains(HasText("[~~~>> LEADERBOARD CLICK <<~~~~ ]")),
                      Not(Contains(HasText("[leaderboard]"))), Contains(HasText("[RESETTASK_LEADERBOARD]"))));

    findInScene<activityScript>(UIManager::S_UIManager).first()->makeCheckInButtonGreen();
    EXPECT_EQ(PrefStore::GetInt("CheckinDone"), 1);
    EXPECT_EQ(scoreManager::getMultiplier(activityScript::mapActivity), 1.5F);
}

TEST_F(MainBar, ItsTabsSwitchPagesAndACardConfirmsTheFavourite) {
    reachHub();
    CCelebrityData& document = *CGameFSM::S_FSM->m_CelebrityManager->m_CelebrityData;
    // Doubling both lists in memory gives the bar enough cards to show five follow buttons. It has
    // to happen before the page is shown.
    document.m_lstofCelebrityVideoUrls += document.m_lstofCelebrityVideoUrls;
    document.m_lstOfCelebrity += document.m_lstOfCelebrity;
    run("show MAIN_BAR_PAGE");
    step(60);
    EXPECT_THAT(controls(), Contains("OnFollowClick").Times(5));

    tap("OnJackpotClick");
    EXPECT_TRUE(showing("JACKPOT_PAGE"));
    tap("OnWalletClick");
    EXPECT_THAT(pages(), AllOf(Contains("WALLET_PAGE"), Not(Contains("JACKPOT_PAGE"))));
    tap("handleJackpotLBButton");
    EXPECT_THAT(texts(), Contains("No standings to show"));
    tap("OnBackClick");
    step(60);

    // The index counts from 0, so 3 presses the fourth card, and the favourite becomes "4".
    tap("OnFollowClick", 3);
    waitForState("CELEBRITY_WELCOME_VIDEO_STATE");
    EXPECT_EQ(CGameFSM::S_FSM->m_userprofile->FavID, "4");
    EXPECT_FALSE(showing("MAIN_BAR_PAGE"));
}

TEST_F(MainBar, TheChosenTabsMarkerMovesUntilItStandsHighInTheBar) {
    reachHub();
    run("show MAIN_BAR_PAGE");
    step(30);
    CMainBarPage& bar = CMainBarPage::get();
    // Makes Speed times the frame time equal 0.5, so one call covers half the way left. The
    // expected values fit a goal of 80 rather than the 79.6 set below: 0 to 40, then 40 to 60. At
    // 60 the flag drops, and a further call moves nothing.
    bar.Speed = 0.5F / Time::deltaTime();
    bar.logoEndpos_y = 79.6F;
    QQuickItem& stars = *bar.redMarkers.at(0);
    stars.setY(0);
    const struct {
        qreal y;
        bool once;
    } steps[] = {{40, true}, {60, false}, {60, false}};
    for (const auto& [y, once] : steps) {
        bar.CurveBaseAnimation();
        EXPECT_DOUBLE_EQ(stars.y(), y);
        EXPECT_EQ(bar.once, once);
    }

    // Choosing another tab starts the movement afresh for that tab's marker, while the earlier one
    // keeps its 60.
    tap("OnJackpotClick");
    QQuickItem& jackpot = *bar.redMarkers.at(1);
    jackpot.setY(0);
    bar.CurveBaseAnimation();
    EXPECT_DOUBLE_EQ(jackpot.y(), 40);
    EXPECT_DOUBLE_EQ(stars.y(), 60);
}

TEST_F(MainBar, AHomeBannerOffersToFollowOnlyAStarWhoIsNotFollowed) {
    reachHub();
    run("show MAIN_BAR_PAGE");
    step(30);
    tap("OnBannerClick", 0);
    EXPECT_FALSE(showing("FOLLOWER_CONFIRMATION_PAGE"));
    tap("OnBannerClick", 2);
    EXPECT_TRUE(showing("FOLLOWER_CONFIRMATION_PAGE") && CGameFSM::S_FSM->home_bannerselected);
    EXPECT_THAT(texts(), Contains("Obreck"));
}
