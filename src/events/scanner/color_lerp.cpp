/*
 * Fades graphics from their present colour to the next in a list, and starts the next fade as soon
 * as one ends, until StopLerp. The scanner uses it to make its frame change colour over a wrong
 * code.
 */
#include "events/scanner/color_lerp.h"

#include "engine/game_time.h"

#include <cmath>

namespace {

QColor blend(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(
        std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
        std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

} // namespace

void colorLerpScript::Start() {
    if (autoStart)
        InitChangeColor();
}

void colorLerpScript::InitChangeColor() {
    // The text's colour is the starting point if there is one; both graphics then receive the same
    // blend.
    const GraphicWidget* leader = textToChange ? textToChange : imageToChange;
    if (!leader || colorOffsets.isEmpty())
        return;
    // The index moves on first: with three colours, the first run heads for entry 1, then 2, then
    // 0.
    i = (i + 1) % colorOffsets.size();
    startColor = leader->color();
    startChangeColor = true;
}

void colorLerpScript::Update() {
    if (!startChangeColor)
        return;
    timer += Time::deltaTime() * lerpTime;
    // With lerpTime 2 a fade takes half a second. The clamp makes a late frame land exactly on the
    // target, from which the next fade starts.
    const QColor color = blend(startColor, QColor(colorOffsets[i]), std::clamp(timer, 0.0F, 1.0F));
    for (GraphicWidget* graphic : {textToChange, imageToChange}) {
        if (graphic)
            graphic->setColor(color);
    }
    if (timer >= 1) {
        timer = 0;
        InitChangeColor();
    }
}

#include "moc_color_lerp.cpp"
