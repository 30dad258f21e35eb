/*
 * Plays whole task journeys through the interface: code tasks from the list to the generated code
 * or scanner, and check-ins from the list to the map. The fixture's open helpers chain taps and
 * waits, and start from the event hub. Tests steer the simulated phone's position, permissions and
 * camera and the services' answers, then compare pages, state and stored score. Finished tasks
 * pass through the result page, whose saves need frames to end before the stored score is read.
 * Several tests reach into global singletons to press twice or to deliver callbacks.
 */
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "engine/scenes.h"
#include "events/checkin/location_interactor.h"
#include "events/checkin/older/checkin_manager.h"
#include "events/qr/qr_code_page.h"
#include "events/result/task_result_page.h"
#include "events/store/celebrity_manager.h"
#include "support/event_journey.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Tasks : public EventJourney {
protected:
    void openQrList() {
        // The hub's task buttons are addressed by position: 0 is the game, 1 the check-ins and 2
        // the codes.
        tap("OnTaskClick", 2);
        waitForPage("QR_LIST_PAGE");
    }
    void openCode() {
        openQrList();
        tap("OnScanClick");
        waitForPage("Generate_QR_Code_Page");
    }
    void openCheckins() {
        tap("OnTaskClick", 1);
        waitForPage("MAP_LIST_PAGE");
        step(30);
    }
    void waitForMap() {
        waitUntil(mapIsOpen, "the map");
        // The scene counts as loaded before the map has settled, so some frames pass before
        // anything on it is tapped.
        step(35);
    }
    void openMap() {
        openCheckins();
        tap("handleCheckIn");
        waitForMap();
    }
    /// Closes the result, and lets the saves behind it end.
    void acceptResult() {
        tap("OnOkClick");
        waitForPage("CELEBRITY_ACTIVITY_PAGE");
        step(60);
    }

    static bool mapIsOpen() { return Scenes::get().isLoaded("mapScene"); }

    // Reads the code from the rendered screen, which proves it can be scanned and not just that
    // the page is open. If no barcode is found, the text is empty.
    QString codeOnScreen() {
        const QImage screen = phone().captureScreen().convertToFormat(QImage::Format_Grayscale8);
        // One grey byte per pixel matches the Lum format. The row stride is passed because QImage
        // pads its rows, and the view merely points into the image, so the image has to outlive
        // it.
        const ZXing::ImageView view(screen.constBits(), screen.width(), screen.height(),
                                    ZXing::ImageFormat::Lum, int(screen.bytesPerLine()));
        return QString::fromStdString(ZXing::ReadBarcode(view).text());
    }
};

} // namespace

TEST_F(Tasks, AConfirmedCodePaysOnceAndStaysDone) {
    reachHub();
    openCode();
    EXPECT_EQ(codeOnScreen(), R"({"m_userID":"9876543210","m_taskID":301})");

    // Not yet confirmed by the services, the submission fails: the page stays and nothing is
    // stored.
    tap("handleSubmitOnQRGeneration");
    tap("handleOnQRFailureTryAgainClick");
    step(30);
    EXPECT_EQ(state(), "CELEBRITY_QRSCAN_ACTIVITY");
    EXPECT_EQ(storedScore(), 0);

    services().confirm(player, 301);
    services().clearLog();
    auto* page = UIManager::S_UIManager->GetPagebyID<CGenerateQRCodePage>(UIPage::Generate_QR_Code_Page);
    // Two submissions in a row, one by command and one by direct call, stand for a double press.
    // One scan request and one claim must come of them.
    run("tap handleSubmitOnQRGeneration");
    page->handleSubmitOnQRGeneration();
    waitForPage("FEEDBACK_PAGE");
    EXPECT_THAT(texts(), IsSupersetOf({"QR code  successfully scanned !", "5000", "A signed poster"}));
    acceptResult();
    EXPECT_EQ(services().count("/updateDRAVScanTasks"), 1);
    EXPECT_EQ(services().count("/updateDRAVReward"), 1);

    // Reaching the hub again shows that the 5000 points and the done mark come from stored data.
    reachHub();
    EXPECT_EQ(storedScore(), 5000);
    EXPECT_EQ(CGameFSM::S_FSM->m_userprofile->getUserCelebrityScore(1), 5000);
    openQrList();
    EXPECT_EQ(texts().count("DONE"), 1);
    EXPECT_EQ(controls().count("OnScanClick"), 2);
}

TEST_F(Tasks, TheThreeStepsLeadToTheCodeAndBackLeadsToTheList) {
    reachHub();
    openQrList();
    tap("OnStepsClick");
    waitForPage("QR_TASK_NOTIFICATIONPOPUP_PAGE");
    tap("handleOpenTabPanel", 2);
    step(30);
    EXPECT_THAT(texts(), Contains("Get it confirmed"));
    back();
    step(30);
    EXPECT_THAT(pages(), testing::UnorderedElementsAre("QR_LIST_PAGE", "MAIN_HUD_PAGE"));

    // Index 1 is the second card, hence the code ending in 302 further down. Each confirmation
    // moves on by one step, and the third leads to the code itself.
    tap("OnStepsClick", 1);
    for (const char* text :
         {"Go to Starlight Cinema, main foyer.", "Find our promoter in the gold Marlox jacket.",
          "Strike the hero's pose, then let the promoter scan your code."}) {
        EXPECT_THAT(texts(), Contains(text));
        tap("OnYesClick");
        step(40);
    }
    EXPECT_THAT(codeOnScreen().toStdString(), testing::EndsWith(":302}"));

    // The list stays: no exit left over from the last visit leads on.
    back();
    step(60);
    EXPECT_THAT(pages(), testing::UnorderedElementsAre("QR_LIST_PAGE", "MAIN_HUD_PAGE"));
    back();
    waitForState("CELEBRITY_ACTIVITY");
}

TEST_F(Tasks, TheScannerAsksForTheCameraAndTakesOnlyTheTasksCode) {
    reachHub();
    openCode();
    // The camera must not read while permission is open. After a refusal the request points to the
    // phone's settings, and Back closes the permission page.
    tap("LoadQRCodeAfterScanClick");
    tap("Deny");
    tap("changeToRequestPermission");
    EXPECT_THAT(texts().join(' ').toStdString(), testing::HasSubstr("in your phone's settings"));
    tap("OnBackClick");
    tap("LoadQRCodeAfterScanClick");
    EXPECT_FALSE(phone().readingCodes());
    tap("Deny");
    back();
    EXPECT_FALSE(showing("CAMERA_PERMISSION_PAGE"));
    tap("LoadQRCodeAfterScanClick");
    tap("Allow");
    // Differs from the accepted code below only in letter case, and is refused.
    run("type CameraCode marlox-301");
    step(40);
    EXPECT_THAT(texts(), Contains("That is not this task's code."));
    back();
    EXPECT_FALSE(phone().readingCodes());

    tap("LoadQRCodeAfterScanClick");
    run("scan MARLOX-301");
    waitForPage("FEEDBACK_PAGE");
    back();
    waitForState("CELEBRITY_ACTIVITY");
    step(60);
    EXPECT_EQ(storedScore(), 5000);
}

TEST_F(Tasks, FarFromEveryPlaceTheListsSaySo) {
    reachHub();
    run("position 51.5,-0.12");
    step(60);
    openQrList();
    EXPECT_THAT(texts(), Contains("There are no QR tasks near you yet."));
    tap("handleClose");
    openCheckins();
    EXPECT_THAT(texts(), Contains("Coming soon"));
    EXPECT_THAT(controls(), Not(Contains("handleCheckIn")));
}

TEST_F(Tasks, MovingIntoTheZoneOffersACheckinThatPaysOnce) {
    // Runs the journey without and then with play services, since the map's own tile objects are
    // visible just in the first case. The second pass leaves its map open for the check-in that
    // follows.
    for (const char* playServices : {"off", "on"}) {
        reachHub({"--play-services", playServices});
        openMap();
        EXPECT_EQ(locationInteractor::instance->objectsForSlippyMaps[0]->isVisible(),
                  playServices == QString("off"));
        // About 0.22 degrees of latitude, or some 25 km, from the position used below, so the
        // distance is shown and no check-in is offered.
        run("position 19.3,72.9");
        step(60);
        EXPECT_THAT(texts(), IsSupersetOf({"Pit Stop Café", "10+ Kilometers Away"}));
        EXPECT_THAT(controls(), Not(Contains("succesZone")));
        run("position 19.0790,72.8810");
        step(60);
        EXPECT_THAT(controls(), Contains("succesZone"));
    }
    run("tap succesZone");
    // A second press right after the first; the single claim counted below shows that it pays
    // nothing extra.
    locationInteractor::instance->succesZone();
    waitForPage("FEEDBACK_PAGE");
    EXPECT_THAT(texts(), IsSupersetOf({"You have  successfully checked in !", "3000"}));
    acceptResult();
    EXPECT_EQ(services().count("/updateDRAVReward"), 1);

    reachHub();
    EXPECT_EQ(storedScore(), 3000);
    EXPECT_EQ(CGameFSM::S_FSM->m_userprofile->getUserCelebrityScore(1), 3000);
    openCheckins();
    EXPECT_THAT(texts(), Contains("DONE"));
}

TEST_F(Tasks, TheMapOpensAfterThePermissionPageAndEveryWayOutClosesIt) {
    reachHub();
    openCheckins();
    run("location off");
    tap("handleCheckIn");
    waitForPage("LOCATION_PERM_PAGE");
    tap("OnBackClick");
    tap("handleCheckIn");
    waitForPage("LOCATION_PERM_PAGE");
    // Switching location on while the permission page is open leads to the map without another tap
    // on the check-in button.
    run("location on");
    waitForMap();
    tap("OnHomeClick");
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");
    EXPECT_FALSE(mapIsOpen());

    openMap();
    back();
    EXPECT_EQ(state(), "MAP_LIST_STATE");
    EXPECT_FALSE(mapIsOpen());
}

TEST_F(Tasks, TheBellOpensItsTaskFromTheMapAndClosesTheMap) {
    const struct {
        int banner;
        const char* state;
        QStringList pages;
    } tasks[] = {
        {2, "QR_LIST_STATE", {"QR_LIST_PAGE", "MAIN_HUD_PAGE"}},
        {1, "MAP_LIST_STATE", {"MAP_LIST_PAGE", "MAIN_HUD_PAGE"}},
        {0, "CELEBRITY_ACTIVITY", {"GAMEPLAY_CONFIRMATION_PAGE"}},
    };
    reachHub();
    // The second name is nextState because a variable called state would hide the state() method
    // used in the loop.
    for (const auto& [banner, nextState, shown] : tasks) {
        SCOPED_TRACE(nextState);
        openMap();
        tap("OnNotificationClick");
        waitForPage("BELL_CLICK_PAGE");
        // The banner opens its task while the map is still loaded. For the game banner the state
        // returns to the activity page and only the confirmation is shown.
        tap("Bannerclick", banner);
        step(30);
        EXPECT_FALSE(mapIsOpen());
        EXPECT_EQ(state(), nextState);
        EXPECT_THAT(pages(), testing::UnorderedElementsAreArray(shown));
        back();
        waitForPage("CELEBRITY_ACTIVITY_PAGE");
    }
}

TEST_F(Tasks, EveryTabLeadsAwayFromEveryTaskScreen) {
    // Five screens by five tabs make 25 journeys. Each ends on the home tab, because the open
    // helpers tap the hub's task buttons.
    const std::function<void()> screens[] = {
        [this] { openQrList(); }, [this] { openCode(); },         [this] { openCheckins(); },
        [this] { openMap(); },    [this] { tap("OnTaskClick"); },
    };
    const std::pair<const char*, const char*> tabs[] = {
        {"OnHomeClick", "CELEBRITY_ACTIVITY_PAGE"},           {"OnProfileClick", "PROFILE_PAGE"},
        {"OnLeaderBoardClick", "CELEBRITY_LEADERBOARD_PAGE"}, {"OnHelpClick", "HELP_PAGE"},
        {"OnLegalClick", "INFORMATION_LEGAL_PAGE"},
    };
    reachHub();
    for (const auto& open : screens) {
        for (const auto& [tab, page] : tabs) {
            open();
            // Built after the screen has opened, so a failure names the state from which the tab
            // was pressed.
            SCOPED_TRACE(state().toStdString() + ", " + tab);
            tap(tab);
            waitForPage(page);
            EXPECT_THAT(pages(), testing::UnorderedElementsAre(page, "MAIN_HUD_PAGE"));
            EXPECT_FALSE(mapIsOpen());
            tap("OnHomeClick");
            waitForPage("CELEBRITY_ACTIVITY_PAGE");
        }
    }
}

TEST_F(Tasks, TheBackKeyDoesNotReachThroughWhatCoversATaskScreen) {
    reachHub();
    openQrList();
    tap("OnMenuClick");
    // Back must close just the menu, and later the help page, with the list still in place
    // underneath.
    back();
    tap("OnHelpClick");
    waitForPage("HELP_PAGE");
    back();
    tap("OnCloseClick");
    step(30);
    EXPECT_THAT(controls(), IsSupersetOf({"OnBackclick", "OnScanClick"}));
    tap("OnScanClick");
    // While the answer is held, Back must not leave the code page. Healing the services ends the
    // wait, and the retry button can then be pressed.
    services().fail("/updateDRAVScanTasks", Fault::hold());
    tap("handleSubmitOnQRGeneration");
    back();
    EXPECT_EQ(state(), "CELEBRITY_QRSCAN_ACTIVITY");
    services().heal();
    tap("handleOnQRFailureTryAgainClick");
    tap("handleBackOnQRGeneration");

    openMap();
    for (const char* opener : {"OnNotificationClick", "OnInformationClick"}) {
        tap(opener);
        back();
        step(30);
        EXPECT_TRUE(mapIsOpen()) << opener;
    }

    tap("OnSettingClick");
    tap("OnTutorialClick");
    waitForState("CELEBRITY_WELCOME_VIDEO_STATE");
    step();
    EXPECT_FALSE(mapIsOpen());
}

TEST_F(Tasks, InAGameServicesBuildOnlyAnAcceptedScoreOfALiveEventCounts) {
    reachHub({"--play-services", "on"});
    CGameFSM& fsm = *CGameFSM::S_FSM;
    fsm.isGooglePlayBuild = true;

    openMap();
    // Checking in while no event is live shows the practice result. The flag is set back before
    // the result closes, so the second check-in counts.
    fsm.TournamentIsLive = false;
    tap("succesZone");
    waitForPage("FEEDBACK_PAGE");
    EXPECT_THAT(texts(), IsSupersetOf({"You have  successfully checked in !", "Practice"}));
    fsm.TournamentIsLive = true;
    tap("handleCloseFeedback");

    openMap();
    tap("succesZone");
    // The callbacks of the game service are called by hand. A refused score claims no reward and
    // credits nothing; the accepted one that follows starts the claim and pays 3000.
    CPlayGamesScript::instance->submitScoreFailedEvent({}, {});
    EXPECT_THAT(pages(), testing::UnorderedElementsAre("SCORE_NOT_POSTED_PAGE", "MAIN_HUD_PAGE"));
    EXPECT_EQ(services().count("/updateDRAVReward"), 0);
    EXPECT_EQ(fsm.m_userprofile->getUserCelebrityScore(1), 0);

    UIManager::S_UIManager->HidePage(UIPage::SCORE_NOT_POSTED_PAGE);
    CPlayGamesScript::instance->submitScoreSucceededEvent({}, {});
    acceptResult();
    EXPECT_EQ(storedScore(), 3000);
}

TEST_F(Tasks, InTheEditorAFarPlaceCountsAsReachedAndSubmitSendsNothing) {
    // The same far position that elsewhere offers no check-in; in the editor the success zone is
    // there all the same.
    reachHub({"--editor", "--position", "19.3,72.9"});
    openMap();
    tap("succesZone");
    acceptResult();
    EXPECT_EQ(storedScore(), 3000);

    openCode();
    tap("handleSubmitOnQRGeneration");
    // Allows a request time to go out and the page time to change, neither of which may happen.
    step(10);
    EXPECT_THAT(controls(), Contains("handleBackOnQRGeneration"));
    EXPECT_EQ(services().count("/updateDRAVScanTasks"), 0);
}

TEST_F(Tasks, WithoutASelectedTaskOrItsMapNothingBreaks) {
    reachHub();
    // Each page below must open and close with no task selected, as it does when shown by command
    // instead of from its list.
    CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask = nullptr;
    run("show Generate_QR_Code_Page");
    tap("handleSubmitOnQRGeneration");
    tap("handleBackOnQRGeneration");
    for (const auto& [page, wayBack] : {std::pair{"QRCODE_PAGE", "OnBackClick"},
                                        {"CHECKIN_PAGE", "OnBackClick"},
                                        {"QR_TASK_NOTIFICATIONPOPUP_PAGE", "OnNOClick"}}) {
        run(QString("show ") + page);
        tap(wayBack);
        step(30);
        EXPECT_FALSE(showing(page));
    }

    // The first sample card opens the map without selecting a task.
    UIManager::S_UIManager->HidePage(UIPage::QR_LIST_PAGE);
    findInScene<checkinManagerScript>(UIManager::S_UIManager).first()->initCheckinElements();
    CGameFSM::S_FSM->ChangeToMapliststate();
    step(30);
    tap("handleCheckIn");
    waitForMap();
    EXPECT_THAT(texts(), Contains("No place is selected."));
    // Takes the map scene away while its state is still active, so the home tab has to work
    // without it.
    CGameFSM::UnLoadMapScene();
    step();
    tap("OnHomeClick");
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");
    EXPECT_EQ(services().count("/updateDRAVReward"), 0);
}

TEST_F(Tasks, AGameResultClosesOnTheBackKey) {
    reachHub();
    CGameFSM::S_FSM->ChangeToQRliststate();
    CGameFSM::S_FSM->TournamentIsLive = false;
    // Without a task or a live event the result falls back to a practice game with a score of
    // 0.00, although -1 is passed in.
    CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask = nullptr;
    CGameFSM::S_FSM->sendScoreToGPlay(-1);
    waitForPage("FEEDBACK_PAGE");
    EXPECT_THAT(texts(),
                IsSupersetOf({"GAME OVER", "Your score : 0.00", "Practice games earn no event points."}));
    back();
    step(30);
    EXPECT_FALSE(showing("FEEDBACK_PAGE"));
}
