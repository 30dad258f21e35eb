/*
 * Drives the event pages by their controls and checks which state and which pages result. Each
 * test starts with openHub() and then moves with press(), which rests after each word so that
 * animations are over, or with tap() where the moment in between matters. Pages that no control
 * leads to are brought up by a "show" command. What the user would find is read back through
 * state(), pages(), controls() and texts().
 */
#include "account/account_journey.h"
#include "backend/game_services/play_games_script.h"
#include "backend/leaderboard/leaderboard_page.h"
#include "backend/leaderboard/leaderboard_state.h"
#include "core/hud/bell_page.h"
#include "core/hud/hud_page.h"
#include "core/information/information_page.h"
#include "engine/widgets/picture.h"
#include "events/store/celebrity_manager.h"

using namespace testing;

namespace {

class Navigation : public AccountJourney {
protected:
    // The page list is compared whole, in any order, so a leftover overlay or dialog fails the
    // test as surely as a missing page.
    static void expectOnly(const QString& key, const QString& shown) {
        EXPECT_EQ(state(), key);
        EXPECT_THAT(pages(), UnorderedElementsAre(shown, "MAIN_HUD_PAGE"));
    }
    static void expectHub() { expectOnly("CELEBRITY_ACTIVITY", "CELEBRITY_ACTIVITY_PAGE"); }

    void walkBetweenAllTabs() {
        const struct {
            const char* control;
            const char* state;
            const char* page;
        } tabs[] = {
            {"OnHomeClick", "CELEBRITY_ACTIVITY", "CELEBRITY_ACTIVITY_PAGE"},
            {"OnProfileClick", "PLAYER_PROFILE_STATE", "PROFILE_PAGE"},
            {"OnLeaderBoardClick", "LEADERBOARD_STATE", "CELEBRITY_LEADERBOARD_PAGE"},
            {"OnHelpClick", "HELP_STATE", "HELP_PAGE"},
            {"OnLegalClick", "LEGAL_STATE", "INFORMATION_LEGAL_PAGE"},
        };
        // All 25 pairs, each tab to itself included. Each inner round presses the first tab again,
        // since the round before may have ended on another.
        for (const auto& from : tabs) {
            for (const auto& to : tabs) {
                SCOPED_TRACE(std::string(from.control) + " then " + to.control);
                press(from.control);
                press(to.control);
                expectOnly(to.state, to.page);
                const QStringList reachable = controls();
                // The two values must differ: a tab offers either the menu or a way back, not both
                // and not neither. contains() heeds case, so the small c in OnBackclick matters.
                EXPECT_NE(reachable.contains("OnSettingClick"), reachable.contains("OnBackclick"));
            }
        }
    }
};

TEST_F(Navigation, EveryTabLeadsToEveryOther) {
    openHub();
    walkBetweenAllTabs();
}

TEST_F(Navigation, TheLeaderboardTabOpensAlsoWithNobodyFollowed) {
    openHub();
    // Emptied in the live profile after the hub has opened, so it is the leaderboard tab that has
    // to cope with it.
    fsm().m_userprofile->m_celebrityData.clear();
    press("OnLeaderBoardClick");
    expectOnly("LEADERBOARD_STATE", "CELEBRITY_LEADERBOARD_PAGE");
    EXPECT_THAT(texts(), Contains("No standings to show"));
    // With nobody followed, the board in use is expected to be that of getCelebrity(1).
    EXPECT_EQ(CPlayGamesScript::googlePlayCurLB,
              fsm().m_CelebrityManager->getCelebrity(1)->eventLeaderboardID);
}

TEST_F(Navigation, APrivateProfileTakesTheBoardsPlaceAndItsPresses) {
    openHub();
    // Set before the tab is pressed. The state is LEADERBOARD_STATE all the same, and only the
    // page in it differs.
    CPlayGamesScript::instance->isProfilePrivate = true;
    press("OnLeaderBoardClick");
    expectOnly("LEADERBOARD_STATE", "GOOGLE_PROFILE_PRIVATE_PAGE");
    // The notice has replaced the board, so this press has to work from the notice itself.
    press("OnLegalClick");
    expectOnly("LEGAL_STATE", "INFORMATION_LEGAL_PAGE");
}

TEST_F(Navigation, APageShownOutsideItsStateGoesAwayByItsOwnControl) {
    openHub();
    for (const auto& [page, control] :
         {std::pair{"GOOGLE_PROFILE_PRIVATE_PAGE", "OnHomeClick"}, {"MAP_LIST_PAGE", "handleClose"}}) {
        // Shown by command, so the page lies over the hub without a change of state having brought
        // it there.
        run(QString("show ") + page);
        rest();
        press(control);
        expectHub();
    }
}

TEST_F(Navigation, WhatOpensOverTheHubClosesAgain) {
    openHub();
    // Each row gives the presses that open something, a page that must then be up, and the presses
    // that must lead back to the bare hub. The number of closing presses counts: the terms take
    // two, the prizes one, and expectHub() fails if a page is left over.
    const struct {
        const char* open;
        const char* shown;
        const char* close;
    } cases[] = {
        {"OnSettingClick", "INFORMATION_PAGE", "back"},
        {"OnSettingClick OnPrizeClick", "PRIZES_PAGE", "back"},
        {"OnSettingClick OnLanguagesClick", "INFORMATION_LANGUAGES_PAGE", "OnBackClick"},
        {"OnSettingClick OnSettingClick OnPrivacyPolicyClick", "INFORMATION_SETTINGS_PAGE", "back"},
        {"OnSettingClick OnTermsAndCondClick", "INFORMATION_TERMS_AND_CONDITION_PAGE", "back OnBackClick"},
        {"OnSettingClick OnInformationClick", "INFORMATION_SUB_PAGE", "back back"},
        {"OnSettingClick OnHelpClick", "HELP_PAGE", "OnBackclick"},
        {"OnSettingClick OnHelpClick", "HELP_PAGE", "OnHomeClick"},
        {"OnSettingClick OnLegalClick", "INFORMATION_LEGAL_PAGE", "OnCloseClick"},
        {"OnSettingClick OnLegalClick", "INFORMATION_LEGAL_PAGE", "OnProfileClick OnHomeClick"},
        {"OnNotificationClick", "BELL_CLICK_PAGE", "back"},
        {"OnNotificationClick", "BELL_CLICK_PAGE", "On_Backclick"},
        {"OnInformationClick", "MAIN_HUD_PAGE", "back"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.open) + " / " + each.close);
        press(each.open);
        EXPECT_TRUE(showing(each.shown));
        press(each.close);
        expectHub();
        // The right pages alone do not prove that the hub can be used again, so the menu control
        // has to be reachable too.
        EXPECT_THAT(controls(), Contains("OnSettingClick"));
    }
}

TEST_F(Navigation, TheMenuAndItsSubMenuForgetTheirTabOnceTheyHaveOpened) {
    openHub();
    auto& menu = page<CInformationPage>(UIPage::INFORMATION_PAGE);
    auto& subMenu = page<CInformationSubPage>(UIPage::INFORMATION_SUB_PAGE);
    // tap() does not rest, so both pages are caught with their entry animation still running;
    // press() would have let it finish.
    tap("OnSettingClick");
    tap("OnInformationClick");
    ASSERT_TRUE(menu.EntryAnimationPlaying && subMenu.EntryAnimationPlaying);
    // A tab chosen during the animation has to be dropped by its end without leading anywhere:
    // after the rest both are None and both pages are still open.
    menu.selectedInfoTab = CInformationPage::eInformationTab::Legal;
    subMenu.selectedInfoTab = CInformationSubPage::eInformationTab::Help;
    rest();
    EXPECT_EQ(menu.selectedInfoTab, CInformationPage::eInformationTab::None);
    EXPECT_EQ(subMenu.selectedInfoTab, CInformationSubPage::eInformationTab::None);
    EXPECT_THAT(pages(), IsSupersetOf({"INFORMATION_PAGE", "INFORMATION_SUB_PAGE"}));
}

TEST_F(Navigation, OneBackPressOverAnOverlayDoesOneThingInEveryState) {
    openHub();
    const struct {
        const char* name;
        std::function<void()> enter;
        bool hasMenu;
    } screens[] = {
        {"the hub", [&] { press("OnHomeClick"); }, true},
        {"the profile", [&] { press("OnProfileClick"); }, true},
        {"the board", [&] { press("OnLeaderBoardClick"); }, true},
        {"help", [&] { press("OnHelpClick"); }, false},
        {"legal", [&] { press("OnLegalClick"); }, false},
        {"the QR list", [&] { fsm().ChangeToQRliststate(); }, false},
        {"the check-in list", [&] { fsm().ChangeToMapliststate(); }, false},
        {"the game selection", [&] { fsm().ChangeToGameselection(); }, false},
    };
    // Besides the screen, what the press leaves open: the overlay goes, or the dialog asks whether to quit.
    const struct {
        // Words that end in _PAGE are shown by command, the others are pressed. The pages in left
        // are added to those that were there before: over the hub, NO_INTERNET_PAGE ends with
        // four, the hub's two, itself and EXIT_PAGE.
        const char* open;
        QStringList left;
        bool fromMenu = false;
    } overlays[] = {
        {"OnNotificationClick", {}},
        {"OnInformationClick", {}},
        {"NO_INTERNET_PAGE", {"NO_INTERNET_PAGE", "EXIT_PAGE"}},
        {"OnSettingClick", {}, true},
        {"OnSettingClick OnInformationClick", {"INFORMATION_PAGE"}, true},
        {"OnSettingClick OnTermsAndCondClick", {"INFORMATION_PAGE"}, true},
        {"OnSettingClick OnPrizeClick", {}, true},
        {"OnSettingClick OnHelpClick", {}, true},
        {"OnSettingClick OnLegalClick", {}, true},
        {"OnSettingClick OnLegalClick OnNotificationClick", {"INFORMATION_LEGAL_PAGE"}, true},
    };
    for (const auto& screen : screens) {
        for (const auto& overlay : overlays) {
            // Three screens take all ten overlays and five take only the three that need no menu,
            // which makes 45 rounds.
            if (overlay.fromMenu && !screen.hasMenu)
                continue;
            SCOPED_TRACE(std::string(screen.name) + ": " + overlay.open);
            // Back to the hub first, so that no round depends on the screen where the last one
            // ended.
            fsm().ChangeToCelebrityActivity();
            rest();
            screen.enter();
            rest();
            // Taken before the overlay opens, so that the result is compared with what this screen
            // really showed and no page list per screen is needed.
            const QString key = state();
            const QStringList beneath = pages();
            // The cast to void gives both branches the same type, as press() returns nothing.
            for (const QString& step : QString(overlay.open).split(' '))
                step.endsWith("_PAGE") ? void(run("show " + step)) : press(step);
            // press() rests by itself, but the show command does not.
            rest();
            press("back");
            EXPECT_EQ(state(), key);
            EXPECT_THAT(pages(), UnorderedElementsAreArray(beneath + overlay.left));
            // These are the pages that left can name. Still open, they would be counted as beneath
            // in the next round and hide a fault there.
            for (const auto page : {UIPage::EXIT_PAGE, UIPage::NO_INTERNET_PAGE, UIPage::INFORMATION_PAGE,
                                    UIPage::INFORMATION_LEGAL_PAGE})
                UIManager::S_UIManager->HidePage(page);
        }
    }

    // The notice leads to the hub, which does not ask whether to quit as well.
    run("show SCORE_NOT_POSTED_PAGE");
    press("back");
    expectHub();
}

TEST_F(Navigation, BackFromHelpReturnsToItsTabWithTheSubPageOpen) {
    openHub();
    for (const auto& [tab, origin] : {std::pair{"OnHomeClick", "CELEBRITY_ACTIVITY"},
                                      {"OnProfileClick", "PLAYER_PROFILE_STATE"},
                                      {"OnLeaderBoardClick", "LEADERBOARD_STATE"}}) {
        press(tab);
        // Help entered this way is a state of its own and leaves neither the menu nor the sub page
        // up, so back has to restore the sub page as well as the state.
        press("OnSettingClick OnInformationClick Onhelpclick");
        expectOnly("HELP_STATE", "HELP_PAGE");
        press("back");
        EXPECT_EQ(state(), origin);
        EXPECT_TRUE(showing("INFORMATION_SUB_PAGE"));
        // One press for the sub page and one for the menu under it; the tab's own page and the HUD
        // remain.
        press("back back");
        EXPECT_THAT(pages(), SizeIs(2));
    }
}

TEST_F(Navigation, HelpOverLegalIsOnTopAndCanBeLeft) {
    openHub();
    // Legal is entered from help, so the state before it is one that the back control must not
    // return to.
    press("OnHelpClick OnLegalClick OnBackclick");
    EXPECT_EQ(state(), "LEGAL_STATE") << "help is no tab to return to";
    // After this help lies over legal, and the back key has to take away help alone.
    press("OnBackClick OnHelpClick");
    EXPECT_THAT(controls(), IsSupersetOf({"OnCloseClick", "OnBackclick"}));
    press("back");
    expectOnly("LEGAL_STATE", "INFORMATION_LEGAL_PAGE");
    EXPECT_THAT(controls(), Contains("OnBackclick"));
    press("OnHomeClick");
    expectHub();
}

TEST_F(Navigation, TheBellShowsThePresentNewsEachTime) {
    openHub();
    auto& bell = page<CBellClickUIPage>(UIPage::BELL_CLICK_PAGE);
    CCelebrityManager& store = *fsm().m_CelebrityManager;
    press("OnNotificationClick");
    EXPECT_THAT(texts(),
                IsSupersetOf({store.getCelebrity(1)->celebrityTicker, store.m_CelebrityData->m_HomeTicker}));
    // Counted at the first opening and compared with the children after the second: if the page
    // kept its old banners, the parent would hold twice as many.
    const qsizetype banners = bell.ListofAllBanner.size();
    EXPECT_GT(banners, 0);
    press("back OnNotificationClick");
    EXPECT_EQ(bell.m_parent->childItems().size(), banners);

    // The tickers and banners are emptied in the live store, so the next opening has to hide both
    // ticker panels and say that there is nothing new.
    store.getCelebrity(1)->celebrityTicker.clear();
    store.m_CelebrityData->m_HomeTicker.clear();
    store.m_lstofCelebrityBanner.clear();
    press("back OnNotificationClick");
    EXPECT_FALSE(bell.celb_ticker_panel->isVisible() || bell.home_ticker_panel->isVisible());
    EXPECT_THAT(texts(), Contains("You are all caught up"));
}

TEST_F(Navigation, BoardRowsEnterLateAndLoadTheirPicturesUntilOneFails) {
    openHub();
    press("OnLeaderBoardClick");
    auto& board = page<CLeaderboardUIPage>(UIPage::CELEBRITY_LEADERBOARD_PAGE);
    CLeaderboardState& boardState = CLeaderboardState::get();
    // Set before the rows are made, because the wording for this failure is looked for in them
    // below.
    boardState.curFailureType = CLeaderboardState::SignInRequired;
    const QString picture = fsm().m_CelebrityManager->getCelebrity(1)->celebrityIconURL;
    decltype(board.list_ofLBElements) rows;
    // The third link leads to no picture and the fourth is good again. The checks below rely on
    // one row for each link, in this order.
    for (const QString& link : {picture, picture, services().address() + "/missing", picture}) {
        board.makeFailureLBElement();
        rows += board.list_ofLBElements;
        rows.last()->avatarURL = link;
    }
    EXPECT_THAT(texts(), Contains(HasText("sign in is required")));

    // A delay of 0.49 is not over after 30 steps; the step after them starts the animation.
    rows[0]->playEntry(0.49F);
    step(30);
    EXPECT_FALSE(rows[0]->m_CurAnimator->isPlaying());
    step();
    EXPECT_TRUE(rows[0]->m_CurAnimator->isPlaying("Entry"));

    // The rows were gathered one call at a time, so the board is given all four before the
    // pictures are loaded.
    board.list_ofLBElements = rows;
    boardState.getAllElementIcon();
    rest();
    EXPECT_TRUE(rows[1]->pictureApplied);
    // The last row has the same link as the second, so its missing picture shows that loading
    // stopped at the failure and not that its link is bad.
    EXPECT_FALSE(rows[2]->pictureApplied || rows[3]->pictureApplied);

    // No step comes before the check, so the routine has to empty the board as soon as it is
    // started.
    boardState.StartRoutine(boardState.clearLeaderboard({}));
    EXPECT_TRUE(board.isLBContentEmpty());
}

} // namespace
