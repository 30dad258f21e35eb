/*
 * Checks that the tuning tables are read strictly, looked up by fixed rules and consistent with
 * the road. One test damages the built-in text of a table and reads it again; another feeds small
 * tables built by hand to the lookups; the rest examine the built-in patterns, zones and blends
 * themselves. Faults in a table arrive as a SceneError, whose text names the table and often the
 * row.
 */
#include "engine/scene_component.h"
#include "runner/road/road_measures.h"
#include "runner/road/road_tables.h"
#include "runner/tuning/tuning.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// What loading says about a built-in table once a piece of it is replaced.
std::string complaint(const QString& table, const char* piece, const char* replacement) {
    QByteArray text = Tuning::file(table + ".jsonc");
    EXPECT_TRUE(text.contains(piece)) << piece;
    // Only the first occurrence is replaced, so a piece that occurs in several rows damages the
    // topmost one.
    text.replace(text.indexOf(piece), qsizetype(strlen(piece)), replacement);
    try {
        if (table == "gears")
            Tuning::readGears(text);
        else if (table == "scores")
            Tuning::readScores(text);
        else if (table == "stages")
            Tuning::readStages(text);
        else
            Tuning::readPatterns(text);
    } catch (const SceneError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(RunnerTuning, ABadTableNamesItsRow) {
    // The columns are table, text to find, its replacement and a part of the message expected. The
    // second case, for example, starts a gear at 105 while the row before it ends at 100, which
    // leaves a gap.
    const char* const cases[][4] = {
        {"gears", "[70, 100]", "[100, 70]", "gears, row 2: a range"},
        {"gears", "[100, 130]", "[105, 130]", "gears, row 3: a gear must begin"},
        {"gears", "\"up\": 1.6", "\"up\": 0", "gears, row 1: ramp times"},
        {"gears", "\"gear\": 4", "\"gaer\": 4", "gears, row 4"},
        {"gears", "\"gears\": [", "\"gears\" [", "gears: "},
        {"scores", "[70, 100]", "[75, 100]", "bands, row 3"},
        {"scores", "\"gear\": 2", "\"gear\": 1", "bonuses, row 2"},
        {"stages", "\"wait\": [", "\"wait\": [9, ", "stages, row 1: each speed limit"},
        {"stages", "\"medium\"", "\"middling\"", "stages, row 2: a level"},
        {"patterns", "[[-3, 0], [3, 0]]", "[[-13, 0]]", "veryEasy, row 1: a car stands off"},
        {"patterns", "[[-9, 0], [-3, 0]]", "[[-9, 0], [-4.5, 0], [0, 0], [4.5, 0], [9, 0]]",
         "veryEasy, row 2: the pattern cannot be passed"},
        // Each wall has a gap, but no bike gets from the one to the other.
        {"patterns", "[[3, 0], [9, 0]]", "[[-3, 0], [2.5, 0], [8, 0], [-8, 40], [-2.5, 40], [3, 40]]",
         "veryEasy, row 3: the pattern cannot be passed"},
        {"patterns", "\"hard\"", "\"tough\"", "hard: the table is missing"},
    };
    for (const auto& [table, piece, replacement, expected] : cases)
        EXPECT_THAT(complaint(table, piece, replacement), HasSubstr(expected));
}

TEST(RunnerTuning, NoPlaceAcrossTheRoadIsSafeAtAnyDifficulty) {
    const SpawnList lists = Tuning::readPatterns(Tuning::file("patterns.jsonc"));
    // A car touches the bike when their centres are closer than half the sum of their widths; the
    // first template's width stands for every car.
    const float reach = (vehicleTemplates[0].width() + Road::bikeWidth) / 2;
    for (const auto level : {levelTypes::VeryEasy, levelTypes::Easy, levelTypes::Medium, levelTypes::Hard}) {
        EXPECT_GE(lists.of(level).size(), 6);
        for (float x = -Road::steeringLimit; x <= Road::steeringLimit; x += 0.05F) {
            const auto hits = [&](const TrafficPattern& pattern) {
                return std::ranges::any_of(pattern.cars,
                                           [&](CarSlot car) { return std::abs(car.x - x) < reach; });
            };
            ASSERT_TRUE(std::ranges::any_of(lists.of(level), hits)) << "level " << int(level) << ", x " << x;
        }
    }
}

TEST(RunnerTuning, LookupsTakeTheFirstRowAndFallBack) {
    // A speed of 60 lies on the edge of both rows and takes the first. At 135 a quarter of gear 2
    // is left, (160 - 135) / 100, so 4 gives a time of 1 and 3 gives 0.75.
    const GearBalancing gears{{{1, 10, 60, 2, 1, 0, 0}, {2, 60, 160, 4, 3, 0, 0}}};
    EXPECT_EQ(gears.getGearFromSpeed(60), 1);
    EXPECT_EQ(gears.getGearFromSpeed(999), 1);
    EXPECT_FLOAT_EQ(gears.getTimeWhenSpeedIncreasing(135), 1);
    EXPECT_FLOAT_EQ(gears.getTimeWhenSpeedDecreasing(135), 0.75);
    EXPECT_EQ(gears.getLowestSpeed(), 10);
    EXPECT_EQ(gears.getMaximumSpeed(3), 50);
    EXPECT_EQ(GearBalancing().maxGears(), 0);
    EXPECT_EQ(GearBalancing().getTimeWhenSpeedIncreasing(50), 0);

    // Below the first band the score is 0; above the last it stays at that band's 2, while the
    // time falls to 0.
    const ScoreBalancing scores{{{10, 100, 1, 0.5}, {100, 200, 2, 0.25}}, {{1, 1.5}}};
    EXPECT_EQ(scores.getScoreToAdd(100), 1);
    EXPECT_EQ(scores.getScoreToAdd(5), 0);
    EXPECT_EQ(scores.getScoreToAdd(250), 2);
    EXPECT_EQ(scores.getTimeForScoreAdd(250), 0);
    EXPECT_EQ(scores.getTimeToAdd(2), 0);

    // A limit belongs to the next step: 50 already takes the second wait, 2, and 100, past the
    // last limit, takes the fallback of 5.
    const stages stage{1, 0, {}, {50, 100}, {4, 2}};
    EXPECT_EQ(stage.getSpawnTimeAccordingToSpeed(50), 2);
    EXPECT_EQ(stage.getSpawnTimeAccordingToSpeed(100), 5);
}

TEST(RunnerTuning, EveryPairOfNeighbouringZonesHasABlend) {
    const QMap<QString, int> lengths{
        {"city", 28}, {"squaretunnel", 17}, {"sealink", 26}, {"metro", 27}, {"marinedrive", 38}};
    for (const auto& [zone, length] : lengths.asKeyValueRange())
        EXPECT_EQ(RoadTables::zones()[zone].size(), length) << qPrintable(zone);
    for (QStringList order : RoadTables::orders()) {
        // The order runs round to the city again, so the last zone needs a blend back as well.
        order.append("city");
        for (int i = 1; i < order.size(); ++i)
            EXPECT_TRUE(RoadTables::blends().contains(order[i - 1] + order[i] + "blend"));
    }
}
