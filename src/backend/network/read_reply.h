#pragma once

#include "platform/http_client.h"
#include "platform/json.h"

/// Empty when the request failed or its reply is not that record: both are the call's failure.
template <class Record>
std::optional<Record> readReply(const HttpReply& reply) {
    return reply.ok() ? Json::read<Record>(reply.body) : std::nullopt;
}

/// Whether the reply is a service's plain-text marker. A record that merely quotes it, in a name say, is not.
inline bool isMarker(const HttpReply& reply, const char* marker) {
    if (!reply.ok() || !reply.body.contains(marker))
        return false;
    const std::optional<Json::Value> value = Json::parse(reply.body);
    return value ? !value->is_object() : !reply.body.trimmed().startsWith('{');
}
