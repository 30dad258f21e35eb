/*
 * Measures rendered sound: loudness as a root mean square, and pitch by correlating the samples
 * with a wave of every whole frequency from 30 to 399 Hz.
 */
#pragma once

#include "engine/audio/mixer.h"

#include <complex>
#include <numbers>
#include <numeric>

/// The root mean square of rendered samples.
inline double loudness(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     double(samples.size()));
}

/// The strongest frequency in an engine's range, in hertz.
inline int pitch(const std::vector<float>& samples) {
    constexpr size_t stride = 8;
    std::pair<double, int> strongest;
    for (int hertz = 30; hertz < 400; ++hertz) {
        std::complex<double> sum;
        for (size_t i = 0; i < samples.size(); i += stride)
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / Mixer::loopbackRate) *
                   double(samples[i]);
        // Pairs compare by strength first and then by frequency, so on a tie the higher one wins;
        // silence gives 399.
        strongest = std::max(strongest, {std::abs(sum), hertz});
    }
    return strongest.second;
}
