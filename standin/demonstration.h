#pragma once

#include "standin/calendar.h"
#include "standin/exchange.h"

namespace standin {

constexpr std::chrono::days eventLength(28);

/// The celebrity document of five invented celebrities. The first one's event runs from `start`; the others
/// follow in turn.
Json demonstrationProgramme(const std::string& baseAddress, Day start, Moment now);

} // namespace standin
