/*
 * Looks up traffic tables: the patterns of a level, and the wait that suits a speed.
 */
#include "runner/traffic/traffic_tables.h"

#include <algorithm>
#include <array>

const std::vector<TrafficPattern>& SpawnList::of(levelTypes level) const {
    // The pointers must stand in the order of levelTypes, whose value is the index.
    return *std::array{&veryEasyList, &easyList, &mediumList, &hardList}[size_t(level)];
}

float stages::getSpawnTimeAccordingToSpeed(float speed) const {
    // With limits 40 and 80 and waits 4 and 3, a speed of 39 waits 4 seconds, 40 waits 3, and 80
    // waits 5. The limits must be sorted for this search.
    const auto above = std::ranges::upper_bound(speedVariationList, speed);
    return above == speedVariationList.end() ? 5 : spawnTimeList[size_t(above - speedVariationList.begin())];
}
