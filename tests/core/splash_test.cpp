/*
 * Measures the splash page in frames, checks that a second launch is not reported as a first one,
 * and answers the exit dialog both ways.
 */
#include "support/journey.h"

using namespace testing;

using Splash = Journey;

TEST_F(Splash, GivesWayToTheLoadingPageAfterThreeSeconds) {
    launch();
    // At sixty frames a second three seconds are 180 frames, so 175 falls just before the change
    // and 185 just after it.
    step(175);
    EXPECT_THAT(pages(), ElementsAre("SPLASH_SCREEN_PAGE"));
    EXPECT_THAT(texts(), Contains("MARLOX"));
    waitUntil([] { return !showing("SPLASH_SCREEN_PAGE"); });
    EXPECT_LT(Time::frameCount(), 185);
    EXPECT_THAT(pages(), ElementsAre("LOADING_PAGE"));
}

TEST_F(Splash, ReportsOnlyTheFirstLaunch) {
    launch();
    launch();
    EXPECT_EQ(analyticsEvents().count("Event_Racing_First_Time_Launch"), 1);
}

using ExitDialog = Journey;

TEST_F(ExitDialog, NoClosesItAfterItsClipAndYesQuits) {
    launch();
    run("show EXIT_PAGE");
    waitForPage("EXIT_PAGE");
    tap("OnNoClick");
    // The page stays visible while its closing clip plays.
    EXPECT_TRUE(showing("EXIT_PAGE"));
    waitUntil([] { return !showing("EXIT_PAGE"); });

    run("show EXIT_PAGE");
    EXPECT_TRUE(run("tap OnYesClick")["quit"].toBool());
}
