#pragma once

#include "platform/pref_store.h"

/// The saved fan-points counter.
class fanPointManager {
public:
    /// Replaces the count rather than adding to it.
    static void addFanPoints(int points) { PrefStore::SetInt("FanPoints", points); }
    static void reduceFanPoints(int points) { addFanPoints(getCurFanPoints() - points); }
    static int getCurFanPoints() { return PrefStore::GetInt("FanPoints"); }
    static bool hasMinFP(int points) { return getCurFanPoints() > points; }
};
