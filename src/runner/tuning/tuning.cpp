/*
 * Turns the text of the tuning tables into the structures the run works with, and refuses a table
 * that breaks a rule the game relies on. Each public reader parses its text, then readTable calls
 * a row reader for one row after another, passing the rows already read so that a row can be
 * checked against the one before. Row readers report trouble by throwing, through require or the
 * JSON library, and naming adds the table and row to the message. A single bad row therefore fails
 * the whole read.
 */
#include "runner/tuning/tuning.h"

#include "engine/scene_component.h"
#include "runner/road/road_measures.h"
#include "runner/tuning/passage.h"

#include <QFile>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Beyond this, a pattern runs into the next one.
constexpr float longestPattern = 130;

// Throws an ordinary exception without a place; the naming call around the row reader supplies
// that.
void require(bool sound, const char* problem) {
    if (!sound)
        throw std::invalid_argument(problem);
}

/// Runs `read`, and turns whatever it throws into a SceneError that begins with `place`.
template <class Read>
auto naming(const QString& place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw SceneError(place + ": " + error.what());
    }
}

json parse(const QString& table, const QByteArray& text) {
    return naming(table,
                  [&] { return json::parse(text.toStdString(), nullptr, true, /*ignore_comments=*/true); });
}

/// Reads each row of a table with `read(row, the rows before it)`.
template <class Row, class Read>
std::vector<Row> readTable(const json& document, const char* table, Read read) {
    // contains must come first: indexing a const JSON object with a missing key is undefined. It
    // is also false for a document that is not an object, which ends in the same error.
    if (!document.contains(table) || !document[table].is_array() || document[table].empty())
        throw SceneError(QStringLiteral("%1: the table is missing or empty").arg(table));
    std::vector<Row> rows;
    for (const json& row : document[table]) {
        // rows holds the rows finished so far, so its size plus 1 is the number of this one,
        // counted from 1.
        const QString place = QStringLiteral("%1, row %2").arg(table).arg(rows.size() + 1);
        rows.push_back(naming(place, [&] { return read(row, rows); }));
    }
    return rows;
}

// Both ends are needed and must differ: [40, 40] is refused just as [80, 40] is.
std::pair<float, float> range(const json& row, const char* key) {
    const auto ends = row.at(key).get<std::vector<float>>();
    require(ends.size() == 2 && ends[0] < ends[1], "a range must be [low, high]");
    return {ends[0], ends[1]};
}

Gears readGear(const json& row, const std::vector<Gears>& before) {
    const auto [lowSpeed, highSpeed] = range(row, "speed");
    const auto [lowRPM, highRPM] = range(row, "rpm");
    // The values fill the members by position, so their order must match the declaration of Gears.
    const Gears gear{row.at("gear"), lowSpeed, highSpeed, row.at("up"), row.at("down"), lowRPM, highRPM};
    require(gear.gearNum == std::ssize(before) + 1, "gears must count up from 1");
    require(gear.speedIncreaseFactor > 0 && gear.speedDecreaseFactor > 0, "ramp times must be above 0");
    // An upshift goes on from the end of the gear before, so the gears must join: after [0, 40]
    // the next has to start at 40. The exact comparison works because the same number in the text
    // is read as the same float.
    require(before.empty() || lowSpeed == before.back().maximumGearSpeed,
            "a gear must begin where the one before ends");
    return gear;
}

ScoreSpeedCalculator readBand(const json& row, const std::vector<ScoreSpeedCalculator>& before) {
    const auto [low, high] = range(row, "speed");
    const ScoreSpeedCalculator band{low, high, row.at("points"), row.at("every")};
    require(band.kilometerToAdd >= 0 && band.scoreToAdd > 0, "points cannot be negative, nor an interval 0");
    // The first band starts at 0 and each later one where the last ended, such as [0, 50] and then
    // [50, 100], so no speed between them is left without a band.
    require(low == (before.empty() ? 0 : before.back().maximumSpeed),
            "the bands must run on from 0 without a gap");
    return band;
}

GearTimeAdder readBonus(const json& row, const std::vector<GearTimeAdder>& before) {
    const GearTimeAdder bonus{row.at("gear"), row.at("seconds")};
    require(bonus.gearNum == std::ssize(before) + 1, "gears must count up from 1");
    require(bonus.timeToAdd >= 0, "a bonus cannot be negative");
    return bonus;
}

levelTypes readLevel(const std::string& name) {
    // The names stand in the order of levelTypes, as the index becomes the value: "medium" is at
    // 2, which is Medium. Case counts, so "Easy" is refused.
    constexpr std::array names{"veryEasy", "easy", "medium", "hard"};
    const auto found = std::ranges::find(names, name);
    require(found != names.end(), "a level must be veryEasy, easy, medium or hard");
    return levelTypes(found - names.begin());
}

stages readStage(const json& row, const std::vector<stages>& before) {
    stages stage{row.at("stage"), row.at("until"), {}, row.at("below"), row.at("wait")};
    for (const json& level : row.at("levels"))
        stage.listOfLevels.push_back(readLevel(level));
    require(stage.StageNumber == std::ssize(before) + 1, "stages must count up from 1");
    // loadStage would otherwise be called again on the very next frame, and the stage would get a
    // single pattern.
    require(before.empty() || stage.MinimumTimeRequired > before.back().MinimumTimeRequired,
            "a stage must end after the one before");
    // loadNextLevel indexes this list and wraps its counter by the list's size, which must not be
    // 0.
    require(!stage.listOfLevels.empty(), "a stage needs a level");
    // getSpawnTimeAccordingToSpeed does a binary search on the limits and uses the position it
    // finds as an index into the waits. Hence the order here and the equal lengths below. Equal
    // neighbours pass.
    require(std::ranges::is_sorted(stage.speedVariationList), "the speed limits must rise");
    require(stage.spawnTimeList.size() == stage.speedVariationList.size(), "each speed limit needs one wait");
    // A wait of 0 would place a new pattern every frame.
    require(std::ranges::all_of(stage.spawnTimeList, [](float wait) { return wait > 0; }),
            "a wait must be above 0");
    return stage;
}

TrafficPattern readPattern(const json& row, const std::vector<TrafficPattern>& /*before*/) {
    TrafficPattern pattern{QString::fromStdString(row.at("name")), {}};
    for (const json& car : row.at("cars")) {
        // A car is written as [x, z]. A missing number makes at throw, which names the pattern's
        // row.
        const CarSlot slot{car.at(0), car.at(1)};
        require(std::abs(slot.x) < Road::steeringLimit, "a car stands off the road");
        require(slot.z >= 0 && slot.z <= longestPattern,
                "a car stands before the start or too far beyond it");
        pattern.cars.push_back(slot);
    }
    // canBePassed accepts a pattern without cars, so an empty one has to be caught here.
    require(!pattern.cars.empty(), "a pattern needs a car");
    // This search covers the pattern's whole length, so it comes after the slots are known to be
    // within bounds.
    require(canBePassed(pattern), "the pattern cannot be passed");
    return pattern;
}

} // namespace

QByteArray Tuning::file(const QString& name) {
    QFile file(":/qt/qml/Marlox/runner/tuning/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw SceneError("there is no tuning file " + name);
    return file.readAll();
}

GearBalancing Tuning::readGears(const QByteArray& text) {
    return {readTable<Gears>(parse("gears", text), "gears", readGear)};
}

ScoreBalancing Tuning::readScores(const QByteArray& text) {
    // Both tables lie in one document, which is parsed once.
    const json document = parse("scores", text);
    return {readTable<ScoreSpeedCalculator>(document, "bands", readBand),
            readTable<GearTimeAdder>(document, "bonuses", readBonus)};
}

LevelBalancing Tuning::readStages(const QByteArray& text) {
    return {readTable<stages>(parse("stages", text), "stages", readStage)};
}

SpawnList Tuning::readPatterns(const QByteArray& text) {
    const json document = parse("patterns", text);
    const auto list = [&](const char* name) {
        return readTable<TrafficPattern>(document, name, readPattern);
    };
    // The lists fill SpawnList by position and are read from left to right, so the first bad one
    // is the one reported.
    return {list("veryEasy"), list("easy"), list("medium"), list("hard")};
}
