/*
 * Sends each line to one place: the listener if one is set, otherwise standard error while
 * enabled, otherwise nowhere.
 */
#include "engine/log.h"

#include <cstdio>

namespace {
bool enabled = true;
std::function<void(const QString&)> redirection;
} // namespace

void Log::line(const QString& text) {
    if (redirection)
        redirection(text);
    else if (enabled)
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

void Log::setEnabled(bool on) {
    enabled = on;
}

void Log::redirect(std::function<void(const QString&)> listener) {
    redirection = std::move(listener);
}
