/*
 * Lays a picture over a rectangle at run time, converts an item's bounds to scene coordinates, and
 * hides a panel with a log line.
 */
#include "core/older/spare_components.h"

#include "core/log/colour_log.h"
#include "engine/widgets/picture.h"

void TestUIScript::Start() {
    auto* picture = new Picture(panelRect);
    picture->setSize(panelRect->size());
    picture->setSource(mapPanel);
}

QRectF TestUIScript::GetScreenCoordinates(const QQuickItem* element) {
    return element->mapRectToScene(element->boundingRect());
}

void preActivityScript::hide() {
    CLog::Add("Hide Called.....");
    setVisible(false);
}

#include "moc_spare_components.cpp"
