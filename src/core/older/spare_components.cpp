#include "core/older/spare_components.h"

#include "engine/widgets/picture.h"

void TestUIScript::Start() {
    auto* picture = new Picture(panelRect);
    picture->setSize(panelRect->size());
    picture->setSource(mapPanel);
}

QRectF TestUIScript::GetScreenCoordinates(const QQuickItem* element) {
    return element->mapRectToScene(element->boundingRect());
}

#include "moc_spare_components.cpp"
