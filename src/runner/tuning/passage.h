#pragma once

#include "runner/traffic/traffic_tables.h"

/// Whether a rider at top speed has a line through the pattern, with one-way and with two-way traffic, even
/// when every slot holds the largest vehicle and every one of them strays.
bool canBePassed(const TrafficPattern& pattern);
