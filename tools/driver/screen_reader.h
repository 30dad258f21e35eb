#pragma once

#include "engine/widgets/controls.h"

#include <optional>

/// Sees the screen as a user does: what can be read, and what a finger can reach.
namespace ScreenReader {

/// Every visible text, including what is only scrolled out of view.
QStringList texts(QQuickItem* canvas);

/// The named controls that are shown, covered or not.
QList<ControlWidget*> visibleControls(QQuickItem* canvas);

/// The named controls that a finger can reach, after scrolling if need be, in reading order.
QList<ControlWidget*> reachableControls(QQuickItem* canvas);

/// Scrolls the control into view and gives a point of the window at which it takes a touch.
std::optional<QPointF> reach(QQuickItem* canvas, ControlWidget* control);

} // namespace ScreenReader
