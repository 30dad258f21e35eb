#pragma once

// clang-format off

/// Names the fields of a record that go into JSON, under their own names and in this order (see json.h).
#define JSON_FIELDS(...) \
    static constexpr const char* jsonKeys = #__VA_ARGS__; \
    template <class Visit> void withJsonFields(Visit visit) { visit(__VA_ARGS__); } \
    template <class Visit> void withJsonFields(Visit visit) const { visit(__VA_ARGS__); }

// clang-format on
