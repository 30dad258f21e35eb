/*
 * Checks the rules behind event tasks: which cards appear and in what order, how places are read
 * and measured, and what the map says about a distance, then goes on to scores, colour pulses and
 * asset bundles. The first tests need no app: picker() builds tasks from plain distances and ids()
 * turns the chosen cards back into numbers. The TaskHelpers tests run on a scene, so each one
 * launches or loads it first and lets frames pass with step() where a result takes time.
 */
#include "engine/loop.h"
#include "engine/scenes.h"
#include "events/checkin/location_interactor.h"
#include "events/games/asset_download_manager.h"
#include "events/scanner/color_lerp.h"
#include "events/tasks/score_manager.h"
#include "events/tasks/task_picker.h"
#include "support/scene_test.h"

#include <cmath>

using testing::ElementsAre;

namespace {

/// Tasks 1, 2, 3... at these distances; a negative one marks a task as done.
TaskPicker picker(const QList<double>& distances) {
    QList<CDistanceWithTask> records;
    for (const double distance : distances) {
        // The sign carries only the done flag, so -500 becomes a done task at distance 500.
        records.append({std::abs(distance), std::make_shared<CTask>(), distance < 0});
        // Set after the append, so the first task gets 1 and 0 stays free for the placeholder in
        // ids().
        records.last().task->taskID = int(records.size());
    }
    return {records, 100};
}

/// 0 for a placeholder.
QList<int> ids(const QList<TaskPtr>& order) {
    QList<int> found;
    for (const TaskPtr& task : order)
        found.append(task ? task->taskID : 0);
    return found;
}

} // namespace

TEST(TaskPicker, QrCardsAreTheDoneTasksThenTheNearestOpenOnes) {
    // Done tasks 7 and 2 lead, although 2 lies 500 away: the limit of 100 holds for open tasks
    // only. Of those, 3 at exactly 100 stays and 5 at 100.01 drops out, while 1 and 6, both at 7,
    // keep their listed order.
    EXPECT_THAT(ids(picker({7, -500, 100, 3, 100.01, 7, -1}).qrSlots(3)), ElementsAre(7, 2, 4, 1, 6, 3));
    // One task is done and 1 is passed, so the open tasks keep their slots but show as
    // placeholders. Above, with two done and 3 passed, the open ones were still shown.
    EXPECT_THAT(ids(picker({1, -2, 3}).qrSlots(1)), ElementsAre(2, 0, 0));
    EXPECT_THAT(ids(picker({1, 2}).qrSlots(0)), ElementsAre(0, 0));
    // A task out of range gets no slot at all, not even a placeholder.
    EXPECT_THAT(ids(picker({101}).qrSlots(2)), ElementsAre());
}

TEST(TaskPicker, CheckinCardsAreAsManyAsTheEventAllows) {
    // Task 3 at 200 is out of range, yet the row is still filled up to four with a placeholder.
    EXPECT_THAT(ids(picker({9, -1, 200, 4}).checkinSlots(4)), ElementsAre(2, 4, 1, 0));
    // Among done tasks at the same distance the later listed come first, and the cut to two leaves
    // no room for the open one.
    EXPECT_THAT(ids(picker({-1, -1, -1, 1}).checkinSlots(2)), ElementsAre(3, 2));
    EXPECT_THAT(ids(picker({1}).checkinSlots(0)), ElementsAre());
}

TEST(TaskPlace, ReadsEitherSeparatorAndCountsTheUnreadableAsZero) {
    // Each half is judged alone, so "north,3" keeps its 3. "nan" and "1e300" are valid to a number
    // parser but are no coordinates, hence 0.
    const std::tuple<const char*, double, double> cases[] = {
        {"19.5,72.25", 19.5, 72.25}, {"-19.5; 72.25", -19.5, 72.25},
        {"19.5", 19.5, 0},           {"north,3", 0, 3},
        {"nan,1e300", 0, 0},         {"", 0, 0}};
    for (const auto& [text, latitude, longitude] : cases) {
        EXPECT_EQ(TaskPlace::parse(text).latitude, latitude) << text;
        EXPECT_EQ(TaskPlace::parse(text).longitude, longitude) << text;
    }
}

TEST(TaskPlace, DistanceIsANumberEvenBetweenOppositePoints) {
    EXPECT_NEAR(getDistanceFromLatLonInKm(19.0760, 72.8777, 28.6139, 77.2090), 1148.1, 0.5);
    // Each pair is antipodal, so the answer is half the circumference, about 20015 km, at each
    // latitude. Rounding can push a great-circle formula just outside the range of its root or arc
    // function here, and the NaN that follows would fail the comparison.
    for (double latitude = 0; latitude <= 90; latitude += 0.37)
        ASSERT_NEAR(getDistanceFromLatLonInKm(latitude, 10, -latitude, -170), 20015, 10) << latitude;
}

TEST(TaskMap, DistanceTextAndZoomChangeAtTheirLimits) {
    EXPECT_EQ(locationInteractor::distanceText(0.999), "999 Meters Away");
    EXPECT_EQ(locationInteractor::distanceText(1), "1.00 Kilometers Away");
    EXPECT_EQ(locationInteractor::distanceText(10), "10.00 Kilometers Away");
    // Exactly 10 is still written out; only beyond it does the text become "10+".
    EXPECT_EQ(locationInteractor::distanceText(10.01), "10+ Kilometers Away");
    EXPECT_EQ(GMapsInteractor::getZoomFactor(5), 18);
    EXPECT_EQ(GMapsInteractor::getZoomFactor(401), 5);
    EXPECT_EQ(GMapsInteractor::getZoomFactor(NAN), 0);
}

using TaskHelpers = SceneTest;

TEST_F(TaskHelpers, MultipliersAndBestScoresAreKept) {
    launch();
    scoreManager::setMultiplier(1, 1.5F);
    scoreManager::setBestHighScore(50, true);
    scoreManager::setBestHighScore(40, true);
    scoreManager::setLBTurbexScore(50, true);
    scoreManager::setLBTurbexScore(40, false);
    // The second launch makes the checks below read what outlived the first run. The lower best
    // score of 40 must not have replaced 50, while the Turbex score set with false must have.
    launch();
    EXPECT_EQ(scoreManager::getMultiplier(0), 1);
    EXPECT_EQ(scoreManager::getMultiplierScore(0), 0);
    EXPECT_EQ(scoreManager::getMultiplierScore(1), 1000);
    EXPECT_EQ(scoreManager::getBestHighScore(), 50);
    EXPECT_EQ(scoreManager::getLBTurbexScore(), 40);
}

TEST_F(TaskHelpers, AStoppedPulseGoesOnWithTheNextColour) {
    load(R"(Panel { id: box; color: "black" }
            ColorLerpScript { _imageToChange: box; _colorOffsets: ["red", "lime", "blue"]; _autoStart: true })");
    step(30);
    // Lime is full green, so a green of 0.5 is half way from red. Another 30 frames would carry a
    // running pulse well past that, which is how the check tells that it stopped.
    first<colorLerpScript>()->StopLerp();
    step(30);
    EXPECT_NEAR(first<ImageWidget>()->color().greenF(), 0.5, 0.03);
    first<colorLerpScript>()->InitChangeColor();
    step(30);
    EXPECT_GT(first<ImageWidget>()->color().blueF(), 0.95);
}

TEST_F(TaskHelpers, BundlesGiveOnlyWhatTheirManifestLists) {
    launch();
    AssetDownloadManager& manager = *AssetDownloadManager::assetDownloadManager;
    CAssetbundleData entry;
    entry.assetBundleName = "Pool";
    entry.assetName = "PoolTable";
    // The list holds the address of a local, so entry must outlive each lookup below.
    manager.m_lstOfAssetBundleData = {&entry};

    manager.StartDownload("Pool", "GameCard");
    EXPECT_FALSE(manager.availableToUse);
    manager.StartDownload("Pool", "PoolTable");
    EXPECT_TRUE(entry.m_DownloadedObj && entry.m_DownloadedObj->isReady());

    // The bundle is not in the manifest, so the scene stays unloaded although its name is right.
    // The same scene loads from the listed bundle next.
    manager.StartRoutine(manager.LoadLevelAsync("skidora", "PoolScene"));
    step(2);
    EXPECT_FALSE(Scenes::get().isLoaded("PoolScene"));
    manager.StartRoutine(manager.LoadLevelAsync("Pool", "PoolScene"));
    step(2);
    EXPECT_TRUE(Scenes::get().isLoaded("PoolScene"));

    EXPECT_FALSE(manager.InitializeSourceURL(services().address() + '/'));
}

TEST_F(TaskHelpers, WithoutAGameLoaderOneIsMadeThatFindsTheBundles) {
    launch();
    AssetDownloadManager* const scenes = AssetDownloadManager::assetDownloadManager;
    EXPECT_EQ(AssetDownloadManager::GetAssetDownloadManagerInstance(), scenes);
    Loop::get().destroy(scenes);
    step();
    // Stops the test here if the old manager is still present, since the lines below would then
    // find it instead of making one.
    ASSERT_EQ(AssetDownloadManager::assetDownloadManager, nullptr);

    AssetDownloadManager& made = *AssetDownloadManager::GetAssetDownloadManagerInstance();
    EXPECT_EQ(AssetDownloadManager::GetAssetDownloadManagerInstance(), &made);
    step();
    made.StartDownload("Pool", "PoolTable");
    EXPECT_TRUE(made.availableToUse);
}
