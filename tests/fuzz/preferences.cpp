#include "fuzz_target.h"

#include "backend/profile/pending_result.h"
#include "platform/preferences.h"

void fuzz(const QByteArray& input) {
    using enum Preferences::Storage;
    Preferences::decode(input, Obscured);
    const std::optional<QVariantMap> values = Preferences::decode(input, Plain);
    if (!values)
        return;

    // No input gets past the obscured form's checksum, so that form is made from the plain one.
    const auto again = Preferences::decode(Preferences::encode(*values, Obscured), Obscured);
    require(again && again->keys() == values->keys());
    for (const QVariant& value : *again)
        requireRoundTrip(Json::read<QList<TaskResult>>(value.toString().toUtf8()));
}
