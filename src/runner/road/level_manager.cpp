/*
 * Keeps a queue of road pieces, nearest first, and moves it toward the bike. Update shifts each
 * piece by the distance travelled; FixedUpdate drops those far behind and, when few are left, lays
 * the next zone with the blend to its successor. The zone order is drawn anew in Reset, while
 * sequenceCounter carries on.
 */
#include "runner/road/level_manager.h"

#include "engine/game_time.h"
#include "engine/random.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/road/road_tables.h"

namespace {
constexpr double recycleBehind = -100;
// When the front piece drops at -100, the next is at about -40. Nine pieces then end near -40 + 8
// * 60 + 30 = 470, just past Road::sightLimit.
constexpr size_t fewestChunks = 9;
} // namespace

void LevelManager::Reset() {
    chunkList.clear();
    GenerateFinalSequence();
    appendZone();
    appendZone();
}

void LevelManager::GenerateFinalSequence() {
    // Indices into the orders: the later part of a ride favours the long ones.
    constexpr std::array<int, 12> later{1, 2, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    const QList<QStringList>& orders = RoadTables::orders();
    finalsequence = orders[0];
    for (int i = 0; i < 6; ++i)
        finalsequence += orders[Random::range(1, 4)];
    // Orders 4 to 6 hold nine of the twelve slots, and 1 to 3 one each.
    for (int i = 0; i < 10; ++i)
        finalsequence += orders[later[size_t(Random::range(0, int(later.size())))]];
}

void LevelManager::appendZone() {
    // The position outlasts a restart, and the new order may be shorter.
    if (sequenceCounter >= finalsequence.size())
        sequenceCounter = 0;
    const QString zone = finalsequence[sequenceCounter++];
    // The counter already points to the next zone, so city before metro gives "citymetroblend".
    LoadingBlendChunks(zone + finalsequence.value(sequenceCounter) + "blend");
    append(RoadTables::zones()[zone]);
    append(blendChunkName);
}

void LevelManager::LoadingBlendChunks(const QString& key) {
    blendChunkName = RoadTables::blends().value(key, blendChunkName);
}

void LevelManager::append(const QStringList& names) {
    for (const QString& name : names) {
        const double z = chunkList.empty() ? 0 : chunkList.back().z + Road::chunkSize;
        const unsigned serial = chunkList.empty() ? 0 : chunkList.back().serial + 1;
        // All three positions start equal, so a new piece has no false movement to draw or sweep.
        chunkList.push_back({name, z, z, z, Road::hasBarricades(name), serial});
    }
}

void LevelManager::Update() {
    const double way = runnerObj->riding() ? runnerObj->speed * Time::deltaTime() : 0;
    for (Runner_Chunk& chunk : chunkList) {
        // Also done at a standstill, so that zAt gives a still piece.
        chunk.previousZ = chunk.z;
        chunk.z -= way;
    }
}

void LevelManager::FixedUpdate() {
    while (!chunkList.empty() && chunkList.front().z < recycleBehind)
        DestroyChunk();
}

void LevelManager::DestroyChunk() {
    chunkList.pop_front();
    if (chunkList.size() > fewestChunks)
        return;
    appendZone();
    if (sequenceCounter >= finalsequence.size() - 2)
        sequenceCounter = 0;
}

float LevelManager::roadAhead() const {
    double end = 0;
    for (const Runner_Chunk& chunk : chunkList) {
        // The margin absorbs rounding. Pieces at -20, 40 and 100 join up and give 130.
        if (chunk.z - Road::chunkSize / 2 > end + 0.001)
            break;
        end = std::max(end, chunk.z + Road::chunkSize / 2);
    }
    return float(end);
}

#include "moc_level_manager.cpp"
