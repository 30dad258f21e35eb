/*
 * Turns a percentage into a fill and an angle: 50 percent of 0.75 gives 0.375 and -135 degrees.
 */
#include "runner/world/widgets/fill_with_edge.h"

void FillWithEdge::Update() {
    const float fill = val / 100 * upperBar->fillAmount();
    bar->setFillAmount(fill);
    if (pointer)
        pointer->setRotation(-fill * 360);
}

#include "moc_fill_with_edge.cpp"
