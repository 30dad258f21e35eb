#pragma once

#include "platform/http_client.h"
#include "platform/json.h"

/// Empty when the request failed or its reply is not that record: both are the call's failure. A record is
/// known by its keys: an answer such as {"error":"busy"} taken as an empty profile or board would be saved
/// or posted later, over what the service holds.
template <class Record>
std::optional<Record> readReply(const HttpReply& reply) {
    const std::optional<Json::Value> value = reply.ok() ? Json::parse(reply.body) : std::nullopt;
    return value && Json::holdsKeyOf<Record>(*value) ? Json::readValue<Record>(*value) : std::nullopt;
}

/// Whether the reply is a service's plain-text marker. A record that merely quotes it, in a name say, is not.
inline bool isMarker(const HttpReply& reply, const char* marker) {
    if (!reply.ok() || !reply.body.contains(marker))
        return false;
    const std::optional<Json::Value> value = Json::parse(reply.body);
    return value ? !value->is_object() : !reply.body.trimmed().startsWith('{');
}
