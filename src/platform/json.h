#pragma once

#include "platform/json_fields.h"

#include <QColor>
#include <QString>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

/// Maps records (see JSON_FIELDS) to JSON and back. A field is a bool, a number, an enumeration, a QString,
/// a QColor, a QByteArray (a list of numbers), a record, a shared_ptr to one, or a QList or vector of those.
namespace Json {

using Value = nlohmann::ordered_json;

/// Empty for text that is not JSON, or is absurdly large or deep.
std::optional<Value> parse(const QByteArray& text);
QByteArray dump(const Value& value);

namespace detail {

template <class T>
concept Record = requires {
    T::jsonKeys;
};
template <class T>
concept List = requires(T list) {
    list.push_back(typename T::value_type{});
};
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

std::vector<std::string> splitKeys(const char* keys);

template <class T, class Visit>
void forEachField(T& record, Visit visit) {
    static const std::vector<std::string> keys = splitKeys(T::jsonKeys);
    auto key = keys.begin();
    record.withJsonFields([&](auto&... field) { (visit(*key++, field), ...); });
}

} // namespace detail

Value toValue(const QString& text);
Value toValue(const QByteArray& bytes);
Value toValue(const QColor& color);
Value toValue(float number);

template <class T>
Value toValue(const T& from) {
    if constexpr (detail::Record<T>) {
        Value object = Value::object();
        detail::forEachField(from, [&](const auto& key, const auto& field) { object[key] = toValue(field); });
        return object;
    } else if constexpr (detail::Shared<T>) {
        return from ? toValue(*from) : Value();
    } else if constexpr (detail::List<T>) {
        Value list = Value::array();
        for (const auto& entry : from)
            list.push_back(toValue(entry));
        return list;
    } else {
        return from;
    }
}

// Each is false for a value of the wrong type or out of range.
bool fromValue(const Value& value, QString& into);
bool fromValue(const Value& value, QByteArray& into);
bool fromValue(const Value& value, QColor& into);
bool fromValue(const Value& value, bool& into);
bool fromValue(const Value& value, int& into);
bool fromValue(const Value& value, qint64& into);
bool fromValue(const Value& value, float& into);
bool fromValue(const Value& value, double& into);

/// Unknown keys are ignored, a missing or null key keeps its default, and null list entries are dropped.
template <class T>
bool fromValue(const Value& value, T& into) {
    if constexpr (detail::Record<T>) {
        bool good = value.is_object();
        detail::forEachField(into, [&](const auto& key, auto& field) {
            const auto found = value.find(key);
            good = good && (found == value.end() || found->is_null() || fromValue(*found, field));
        });
        return good;
    } else if constexpr (detail::Shared<T>) {
        into = std::make_shared<typename T::element_type>();
        return fromValue(value, *into);
    } else if constexpr (detail::List<T>) {
        into.clear();
        return value.is_array() && std::all_of(value.begin(), value.end(), [&](const Value& entry) {
                   return entry.is_null() || fromValue(entry, into.emplace_back());
               });
    } else {
        static_assert(std::is_enum_v<T>);
        int number = 0;
        const bool good = fromValue(value, number);
        into = T(number);
        return good;
    }
}

template <class T>
QByteArray write(const T& record) {
    return dump(toValue(record));
}

template <class T>
std::optional<T> readValue(const Value& value) {
    T record{};
    if (!fromValue(value, record))
        return std::nullopt;
    return record;
}

template <class T>
std::optional<T> read(const QByteArray& text) {
    const std::optional<Value> value = parse(text);
    return value ? readValue<T>(*value) : std::nullopt;
}

/// Whether the value is an object with at least one of the record's keys. Any other object maps onto every
/// record, as one with all its fields at their defaults.
template <class T>
bool holdsKeyOf(const Value& value) {
    if constexpr (detail::Shared<T>) {
        return holdsKeyOf<typename T::element_type>(value);
    } else {
        static const std::vector<std::string> keys = detail::splitKeys(T::jsonKeys);
        return value.is_object() &&
               std::ranges::any_of(keys, [&](const std::string& key) { return value.contains(key); });
    }
}

} // namespace Json
