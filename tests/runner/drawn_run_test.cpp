/*
 * Looks at real pictures of the run and judges them by colour or by comparing two of them.
 * startRun() brings a test into a ride, place() puts a car where it is wanted, and picture()
 * captures the screen; share() and largestChange() then turn pixels into a number. The tests cover
 * the three tiers, the far end of the road, leaving a run, the speed on the dial, and whether
 * drawing affects the run. All of them are skipped when Qt Quick draws in software.
 */
#include "core/fsm/game_fsm.h"
#include "core/scenes/scene_loader.h"
#include "core/shell/ui_manager.h"
#include "driver/autopilot.h"
#include "platform/pref_store.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/road/level_manager.h"
#include "runner/speed/speedometer.h"
#include "runner/world/environment/environment_changer.h"
#include "support/journey.h"

#include <QJsonDocument>

namespace {

/// These need a display: CTest runs them together under xvfb-run, with --display.
class DrawnRun : public Journey {
protected:
    void SetUp() override {
        if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software)
            GTEST_SKIP() << "needs --display";
    }

    void startRun(const QString& tier) {
        launch({"--sim", "", "--tier", tier});
        step(2);
        Autopilot::startRun();
        step(200);
    }

    static Runner_SceneManager& runner() { return *Runner_SceneManager::get; }

    static void place(size_t car, QVector3D position) {
        // Callers give the place where the car shall stand; the spawn distance is taken off its z
        // before Init().
        runner().carsList[car].Init(position - QVector3D(0, 0, Runner_Car::spawnDistance), runner());
    }

    QImage picture() {
        // The drawing signal goes out first, so that whatever listens to it has brought the
        // picture up to date before the screen is captured.
        emit Loop::get().drawing(1);
        return phone().captureScreen();
    }

    /// The share of an area (0 to 1 across and down the picture) whose colour passes the test.
    static double share(const QImage& picture, QRectF area, bool (*test)(QColor)) {
        // QRect::right() and bottom() are the last pixels inside, hence the <= in the loops. On a
        // picture 540 wide, a left edge of 0.45 and a width of 0.1 give the 54 columns from 243 to
        // 296.
        const QRect pixels = QTransform::fromScale(picture.width(), picture.height()).mapRect(area).toRect();
        int passed = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                passed += test(picture.pixelColor(x, y));
        }
        return double(passed) / (pixels.width() * pixels.height());
    }

    // Compares the images byte by byte over the size of the first, so both must have the same size
    // and format. The result is the largest difference in a single colour channel, from 0 to 255.
    static int largestChange(const QImage& before, const QImage& after) {
        int largest = 0;
        for (qsizetype i = 0; i < before.sizeInBytes(); ++i)
            largest = std::max(largest, std::abs(before.constBits()[i] - after.constBits()[i]));
        return largest;
    }
};

// The tests below accept a range of shades, since light and fog vary with the tier. Here (130,
// 190, 230) passes, while white fails because its blue does not exceed its red by more than 30.
bool skyBlue(QColor c) {
    return c.blue() > 200 && c.blue() > c.red() + 30;
}
bool asphalt(QColor c) {
    return c.value() > 40 && c.value() < 160 && c.saturationF() < 0.5;
}
bool red(QColor c) {
    return c.red() > 120 && c.red() > 2 * c.green() && c.red() > 1.5 * c.blue();
}
// Greys have hue -1 in Qt and so fall out at the first comparison.
bool purple(QColor c) {
    return c.hue() > 250 && c.hue() < 290 && c.saturationF() > 0.55;
}
bool dark(QColor c) {
    return c.value() < 110;
}

TEST_F(DrawnRun, EveryTierShowsSkyRoadTrafficAndBikeByDayAndNight) {
    const QRectF sky(0.45, 0.24, 0.1, 0.04);
    const QRectF rightLane(0.74, 0.52, 0.16, 0.04);
    for (const char* tier : {"low", "middle", "high"}) {
        SCOPED_TRACE(tier);
        startRun(tier);
        const QImage empty = picture();
        EXPECT_GT(share(empty, sky, skyBlue), 0.5);
        EXPECT_GT(share(empty, {0.4, 0.58, 0.2, 0.08}, asphalt), 0.9);
        EXPECT_GT(share(empty, {0.3, 0.95, 0.4, 0.04}, purple), 0.25);
        // The lane is measured empty first. Without this, something red that belongs to the
        // scenery could pass for the car placed next.
        EXPECT_LT(share(empty, rightLane, red), 0.05);

        place(0, {3, 0, 17});
        EXPECT_GT(share(picture(), rightLane, red), 0.3);

        // Two changes of preset lead from the day sky measured above to a dark one.
        runner().envChangerObj->updateEnvironment();
        runner().envChangerObj->updateEnvironment();
        EXPECT_GT(share(picture(), sky, dark), 0.5);
    }
}

TEST_F(DrawnRun, NeitherTheRoadsEndNorAnArrivingBusIsSeen) {
    startRun("middle");
    auto& chunks = runner().levelManagerRef->chunkList;
    for (const char* zone : {"Chunk_City_BothSide_1", "Chunk_SeaLink03", "Chunk_SquareTunnel_1"}) {
        SCOPED_TRACE(zone);
        // The ninth chunk has just come into sight.
        chunks.clear();
        for (unsigned serial = 0; serial < 9; ++serial) {
            // The chunks start at z = 2, 62, 122 and so on up to 482 for the ninth. On the sea
            // link, only this last one is of the type under test, behind eight of the plain type.
            const double z = 60.0 * serial + 2;
            chunks.push_back(
                {serial < 8 && QString(zone).contains("SeaLink") ? "Chunk_SeaLink01" : zone, z, z, z});
        }
        place(3, {3, 0, 461});
        const QImage arrived = picture();
        // Taking away the farthest chunk and the bus must hardly alter the picture: no channel may
        // move by 12 or more. Otherwise a player would see them pop up.
        chunks.pop_back();
        Runner_SceneManager::DestroyCar(runner().carsList[3]);
        EXPECT_LT(largestChange(arrived, picture()), 12);
    }
}

TEST_F(DrawnRun, TheLobbysRunAndAGameTasksRunsAreDrawnAndPutAway) {
    const auto rideAndGoHome = [this] {
        step(130);
        EXPECT_GT(share(picture(), {0.47, 0.56, 0.06, 0.02}, asphalt), 0.8);
        runner().SetPlayerCollided(true);
        tap("handleHomeScreen");
        waitForPage("MAIN_MENU_PAGE");
        // Back at the menu, hardly any sky may be left, which shows that the run is no longer
        // drawn behind the page.
        EXPECT_LT(share(picture(), {0, 0, 1, 1}, skyBlue), 0.02);
    };
    reachLobby({"--sim", ""});
    tap("Playclick");
    tap("OnTouchtostart");
    rideAndGoHome();

    // The second visit shows that the first one left nothing behind that would stop the scene from
    // being loaded and drawn again.
    for (int visit = 0; visit < 2; ++visit) {
        UIManager::S_UIManager->HideAllpages();
        phone().setScreenOrientation(Orientation::Landscape);
        CGameFSM::curGameSceneToLoad = SceneName::Runner;
        logicScript::loadTurbexScene();
        tap("OnPlayButtonClick");
        tap("OnPlayButtonClick");
        rideAndGoHome();
    }
}

TEST_F(DrawnRun, TheSpeedOnTheDialRisesInItsWindowDuringAWheelie) {
    startRun("middle");
    speedometerScript& speedometer = *runner().speedometerObj;
    ASSERT_FLOAT_EQ(speedometer.speedTextY(), -0.003F);
    const QImage level = picture();
    speedometer.setSpeedTextY(0.013F);
    const QImage raised = picture();
    // Grows into the smallest rectangle around the pixels that differ. At 540 by 960, it would
    // have to stay under 67.5 by 48 pixels, so only the number itself may have moved.
    QRect changed;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            if (level.pixel(x, y) != raised.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_LT(changed.width(), level.width() / 8);
    EXPECT_LT(changed.height(), level.height() / 20);
}

TEST_F(DrawnRun, DrawingDoesNotChangeTheRun) {
    // Rides the same 16 stretches of 60 with a flawless pilot, with or without a picture after
    // each, and returns the state of the run as text. The two texts must be equal to the letter.
    const auto ride = [this](bool drawn) {
        startRun("middle");
        Autopilot pilot(driver(), Autopilot::flawless);
        for (int second = 0; second < 16; ++second) {
            pilot.ride(60);
            if (drawn)
                picture();
        }
        return QJsonDocument(driver().look().value("run").toObject()).toJson().toStdString();
    };
    const std::string undrawn = ride(false);
    // Guards against an empty comparison: with no car on the road, two equal results would say
    // little about the traffic.
    ASSERT_TRUE(std::ranges::any_of(runner().carsList, &Runner_Car::onRoad));
    // The remembered voice would change the draws of the second launch.
    PrefStore::DeleteAll();
    EXPECT_EQ(ride(true), undrawn);
}

} // namespace
