#pragma once

#include <tuple>

/// Names the fields of a record that go into JSON, under their own names and in this order (see json.h).
#define JSON_FIELDS(...)                                                                                     \
    static constexpr const char* jsonKeys = #__VA_ARGS__;                                                    \
    auto jsonFields() {                                                                                      \
        return std::tie(__VA_ARGS__);                                                                        \
    }                                                                                                        \
    auto jsonFields() const {                                                                                \
        return std::tie(__VA_ARGS__);                                                                        \
    }
