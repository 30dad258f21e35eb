#include "engine/input.h"

#include "engine/loop.h"

Input& Input::get() {
    return Loop::get().input();
}

void Input::feedKey(int key, bool down) {
    if (!down) {
        down_.remove(key);
    } else if (!down_.contains(key)) {
        down_.insert(key);
        wentDown_.insert(key);
    }
}

void Input::feedPointer(bool down, QPointF position) {
    pointer_ = position;
    feedKey(pointerKey, down);
}

void Input::beginFrame() {
    // A tap shorter than a frame is held for one frame, so that both of its edges are seen in order.
    const QSet<int> held = wentDown_.isEmpty() ? down_ : down_ + wentDown_;
    releasedKeys_ = heldKeys_ == held ? QSet<int>() : heldKeys_ - held;
    pressedKeys_ = std::exchange(wentDown_, {});
    heldKeys_ = held;
}
