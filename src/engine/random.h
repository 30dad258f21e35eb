#pragma once

#include <QtGlobal>

/// The one source of chance in the game: the same seed gives the same draws on every machine.
namespace Random {

void seed(quint64 value);

/// A whole number from `low` up to, but without, `high`.
int range(int low, int high);

/// A number from 0 up to, but without, 1.
float value();

/// Each position in turn is swapped with one drawn from the whole list.
template <class List>
List shuffled(List list) {
    for (auto& entry : list)
        std::swap(entry, list[range(0, int(list.size()))]);
    return list;
}

} // namespace Random
