/*
 * Makes a short row of numbered elements look endless by moving the last one to the front as the
 * strip runs left. `autoScroll` lowers the bar's value, `Update` reads the direction from that
 * change, moves at most one element in a frame, and then tells each element whether it is in view
 * or in the middle.
 */
#include "events/tickers/scroll_strip.h"

#include "engine/game_time.h"
#include "engine/scene_object.h"

namespace {
constexpr int left_dir = -1;
constexpr int right_dir = 1;
constexpr int numOfInitShowingElements = 3;
} // namespace

void UI_InfinityScrollScript::Start() {
    for (int i = 0; i < maxChildren; ++i) {
        auto* element =
            instantiate<UI_InfinityScrollElementScript>(scrollElementObj, parentTransformOfElements);
        element->indexText->setText(QString::number(i + 1));
        element->setX(float(i) * spacingFactor);
        element->setInsideScrollView(i < numOfInitShowingElements);
        ListofElements.append(element);
    }
    toLerpAutoScrollVal = scrollBarObj->value();
}

// Measured from the element's centre, with 0 at the middle of the view.
qreal UI_InfinityScrollScript::xInView(const QQuickItem* element) const {
    return mapFromItem(element, {element->width() / 2, 0}).x() - width() / 2;
}

void UI_InfinityScrollScript::Update() {
    // Follows a move made in the frame before, and `std::exchange` makes it happen once. If it
    // raises the value, the direction turns right and no second element is moved.
    if (std::exchange(leftscroll, false))
        scrollBarObj->setValue(toLerpAutoScrollVal + autoScrollSpacer);
    // An unchanged value keeps the last direction.
    if (scrollBarObj->value() != prevScrollValue)
        cur_dir = scrollBarObj->value() > prevScrollValue ? right_dir : left_dir;
    prevScrollValue = scrollBarObj->value();

    if (cur_dir == left_dir && ListofElements.size() > 1 && xInView(ListofElements[1]) >= maxXValue) {
        // Has to come before the reordering, while `first()` is still the old front: with that at
        // 0 and a spacing of 300, the moved element lands at -300.
        ListofElements.last()->setX(ListofElements.first()->x() - spacingFactor);
        ListofElements.prepend(ListofElements.takeLast());
        leftscroll = true;
    }
    for (UI_InfinityScrollElementScript* element : std::as_const(ListofElements)) {
        const qreal x = xInView(element);
        element->setInsideScrollView(minXValue < x && x < maxXValue);
        element->setInMiddleOfScrollView(centerMinXValue <= x && x <= centerMaxXValue);
    }
}

Routine UI_InfinityScrollScript::autoScroll() {
    constexpr float totalTimeToLerpAutoScroll = 0.3F;
    for (;;) {
        co_await Wait::seconds(2);
        // Read anew each round, so a slide starts from wherever the bar is by then.
        const float from = scrollBarObj->value();
        for (float time = 0; time < totalTimeToLerpAutoScroll;) {
            co_await Wait::nextFrame();
            time += Time::deltaTime();
            // The cap stops a long last frame from overshooting: 0.36 of 0.3 seconds counts as 1,
            // not 1.2.
            scrollBarObj->setValue(from -
                                   autoScrollSpacer * std::min(1.0F, time / totalTimeToLerpAutoScroll));
        }
    }
}

#include "moc_scroll_strip.cpp"
