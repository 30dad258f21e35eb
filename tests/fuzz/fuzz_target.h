#pragma once

#include "platform/json.h"

#include <cstdlib>

/// Each fuzzer defines this.
void fuzz(const QByteArray& input);

inline void require(bool holds) {
    if (!holds)
        std::abort();
}

/// What was read once must be written in a form that reads back the same.
template <class Record>
void requireRoundTrip(const std::optional<Record>& record) {
    if (!record)
        return;
    const QByteArray written = Json::write(*record);
    const std::optional<Record> again = Json::read<Record>(written);
    require(again && Json::write(*again) == written);
}
