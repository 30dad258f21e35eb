/*
 * Holds local time as plain seconds without a zone, and turns it into days, day numbers and text.
 */
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

namespace standin {

/// A time on the services' wall clock. The protocol knows no time zones.
using Moment = std::chrono::local_seconds;
using Day = std::chrono::local_days;
using Clock = std::function<Moment()>;

// The zone's offset is added to the count itself: noon UTC at an offset of 7200 seconds becomes
// 14:00.
inline Moment localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return Moment(std::chrono::seconds(now + parts.tm_gmtoff));
}

// Rounds down, so moments before 1970 also fall on their own day.
inline Day dayOf(Moment moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

inline std::int64_t dayNumber(Day day) {
    return day.time_since_epoch().count();
}

// Uses gmtime_r because the moment already includes the offset; localtime_r would add it twice.
// Text that does not fit in 32 bytes comes back empty.
inline std::string written(Moment moment, const char* pattern = "%m/%d/%Y %H:%M:%S") {
    const std::time_t seconds = moment.time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

} // namespace standin
