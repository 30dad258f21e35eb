/*
 * Draws from one shared generator, so every draw shifts the ones after it.
 */
#include "engine/random.h"

#include <QRandomGenerator>

#include <iterator>

namespace {
QRandomGenerator generator;
}

void Random::seed(quint64 value) {
    const quint32 words[] = {quint32(value), quint32(value >> 32)};
    generator = QRandomGenerator(std::begin(words), std::end(words));
}

int Random::range(int low, int high) {
    return high > low ? generator.bounded(low, high) : low;
}

float Random::value() {
    // A float holds 24-bit whole numbers exactly, so the largest result, 16777215/16777216, stays
    // below 1.
    constexpr int steps = 1 << 24;
    return float(generator.bounded(steps)) / steps;
}
