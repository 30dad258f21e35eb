#pragma once

#include <QtGlobal>

/// The one source of chance in the game: the same seed gives the same draws on every machine.
namespace Random {

void seed(quint64 value);

/// A whole number from `low` up to, but without, `high`.
int range(int low, int high);

/// A number from 0 up to, but without, 1.
float value();

} // namespace Random
