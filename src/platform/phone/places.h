#pragma once

#include "platform/device.h"

/// The address of the nearest built-in place; none when the position is far from them all.
QList<GeoAddress> placesNear(double latitude, double longitude);
