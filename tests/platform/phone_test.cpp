/*
 * Tests the simulated phone together with the app code that asks it for permissions, position,
 * region, place names, game services and analytics. Most tests launch the app, change the phone
 * through phone() or a driver command, and compare what the app side then reports. Each launch()
 * can bring its own options, so tests that go through several settings launch again for every one.
 * Some changes show only after step() has let frames pass.
 */
#include "backend/analytics/analytic_manager.h"
#include "backend/device/play_services_checker.h"
#include "core/fsm/game_fsm.h"
#include "engine/log.h"
#include "support/journey.h"

using namespace testing;
using Bridge = PlayServicesChecker;
using Service = SimulatedPhone::Service;
using Status = LocationService::Status;

using Phone = Journey;

TEST_F(Phone, ThePromptGrantsOrRefusesAPermissionAndKeepsTheBackKey) {
    launch();
    phone().requestPermission(Permission::FineLocation);
    EXPECT_THAT(controls(), ElementsAre("Allow", "Deny"));
    // The back key closes the prompt without granting anything, and the app must not see that key
    // press as its own.
    back();
    EXPECT_FALSE(Input::backPressed() || phone().hasPermission(Permission::FineLocation));
    phone().requestPermission(Permission::FineLocation);
    tap("Allow");
    EXPECT_TRUE(phone().hasPermission(Permission::FineLocation));
    EXPECT_FALSE(phone().hasPermission(Permission::Camera));
}

TEST_F(Phone, TheLocationServiceFollowsTheReceiverAndItsSwitch) {
    launch();
    LocationService& location = phone().location();
    location.start();
    // Starting is not enough to be Running: the service stays in Initializing until the receiver
    // delivers a position.
    EXPECT_EQ(location.status(), Status::Initializing);
    run("position 28.5,77.25");
    EXPECT_EQ(location.status(), Status::Running);
    EXPECT_EQ(location.lastData().longitude, 77.25F);
    run("location off");
    EXPECT_EQ(location.status(), Status::Stopped);
    EXPECT_FALSE(location.isEnabledByUser());

    run("location on");
    // Switching the receiver on again does not restart the service, so start() is called once
    // more, this time with broken reception, and ends in Failed instead of Running.
    phone().receiver().setReception(SimulatedPositionSource::Reception::Broken);
    location.start();
    step();
    EXPECT_EQ(location.status(), Status::Failed);
}

TEST_F(Phone, TheSilentStartStartsTheLocationServiceAndPerformsNothing) {
    launch({"--location", "ask"});
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // An action is left pending on purpose. The silent routine must start the service without
    // carrying it out, which shows in the state still being the splash screen two frames later.
    fsm.currentActionToDoOnLocationPermission = CGameFSM::loadQRList;
    fsm.StartRoutine(fsm.silentOnHavingLocationPermission());
    EXPECT_EQ(phone().location().status(), Status::Initializing);
    step(2);
    EXPECT_EQ(phone().location().status(), Status::Running);
    EXPECT_EQ(state(), "SPLASHSCREEN_STATE");
}

TEST_F(Phone, TheSimDecidesTheRegion) {
    // "405" alone is enough, while its first two digits or an empty value are not. In the editor,
    // by contrast, an empty value counts as inside the region.
    for (const auto& [sim, inRegion] :
         {std::pair{"405", true}, {"23415", false}, {"40", false}, {"", false}}) {
        launch({"--sim", sim});
        EXPECT_EQ(Bridge::isCountryIndia(), inRegion) << sim;
    }
    launch({"--sim", "", "--editor"});
    EXPECT_TRUE(Bridge::isCountryIndia());
    EXPECT_FALSE(Bridge::IsPlayServicesAvailable());
    EXPECT_EQ(Bridge::getCityName(19.07, 72.87), "Failed to retrive city name E00");
}

TEST_F(Phone, TheBridgeAnswersAndFallsBackWhenTheSystemFails) {
    launch();
    phone().installApp("com.google.android.play.games");
    Bridge::OpenPlayServices();
    EXPECT_THAT(phone().openedLinks(), IsEmpty());
    EXPECT_TRUE(Bridge::isCountryIndia() && Bridge::IsPlayServicesAvailable());
    EXPECT_EQ(Bridge::getMyLocalityName(19.07, 72.87), "Mumbai");
    EXPECT_EQ(Bridge::getCityName(23.9, 69.9), "Kutch");
    EXPECT_EQ(Bridge::getCityName(34.5, 78.2), "Ladakh");
    // Coordinates without a known place give the same E01 text as a failing geocoder further down;
    // E00 is the editor's answer.
    EXPECT_EQ(Bridge::getCityName(0, 0), "Failed to retrive city name E01");

    for (const Service service : {Service::Sim, Service::Geocoder, Service::PlayServices, Service::AppLaunch})
        phone().setFailing(service, true);
    EXPECT_FALSE(Bridge::isCountryIndia() || Bridge::IsPlayServicesAvailable());
    EXPECT_EQ(Bridge::getMyLocalityName(19.07, 72.87), "");
    EXPECT_EQ(Bridge::getCityName(19.07, 72.87), "Failed to retrive city name E01");
    // With the app installed, no link was opened. Now that launching apps fails, the same call
    // falls back to the store page.
    Bridge::OpenPlayServices();
    EXPECT_THAT(phone().openedLinks(),
                ElementsAre(HasText("/store/apps/details?id=com.google.android.play.games")));
}

TEST_F(Phone, TheBridgeLogsThePlatformsAnswerOnGameServices) {
    for (const auto& [setting, code] : {std::pair{"on", "0"}, {"off", "1"}}) {
        launch({"--play-services", setting});
        QStringList log;
        Log::redirect([&](const QString& line) { log << line; });
        Bridge::IsPlayServicesAvailable();
        // The redirect holds a reference to the local list, so it is taken back before the list
        // goes out of scope at the end of the pass.
        Log::redirect({});
        EXPECT_THAT(log, Contains(HasText(QString("[Play Services result code ") + code + "]"))) << setting;
    }
}

TEST_F(Phone, AScoreIsReportedInItsBandAndAVisitNotAtAll) {
    launch();
    // The scores sit on the borders of the bands: 900 still belongs to 600_900, and 901 goes to
    // the one above. The visit that follows must add no event.
    for (const float score : {0.0F, 50.0F, 50.01F, 900.0F, 901.0F})
        CAnalyticManager::ScorePostEvent(score, 45.5F);
    CAnalyticManager::ScreenVisit(CAnalyticManager::HELP_PAGE);
    EXPECT_THAT(analyticsEvents().mid(1),
                ElementsAre("Event_Racing_0_50_Completed", "Event_Racing_51_100_Completed",
                            "Event_Racing_600_900_Completed", "Event_Racing_900_PLus_Completed"));
    EXPECT_THAT(*phone().dataFolder().read("analytics.jsonl"), HasText(R"({"score":"50.01","time":"45.5"})"));
}
