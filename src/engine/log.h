#pragma once

#include <QString>

#include <functional>

/// The engine's log. It goes to standard error until it is switched off.
namespace Log {

void line(const QString& text);
void setEnabled(bool enabled);

/// Hands every line to `listener` instead, switched off or not; an empty function ends that.
void redirect(std::function<void(const QString&)> listener);

} // namespace Log
