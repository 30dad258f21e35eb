/*
 * Applies the interval that an Animator passes to a clip's parts. A track uses only its end and
 * writes the value for that time, while an event fires when its own time lies inside.
 */
#include "engine/clip.h"

#include <QQmlInfo>

#include <cmath>

void Track::advance(float /*from*/, float to, float length) {
    if (!target_ || values_.isEmpty())
        return;
    if (property_.object() != target_)
        property_ = QQmlProperty(target_, name_);

    const float end = end_ < 0 ? length : end_;
    // A span without length jumps from the first value to the last as soon as its end is reached.
    const double progress = end > begin_ ? std::clamp((to - begin_) / (end - begin_), 0.0F, 1.0F) : to >= end;
    const qsizetype last = values_.size() - 1;
    // With the values 0, 10 and 4 and linear easing, progress 0.75 gives position 1.5, key 1 and
    // the result 7.
    const double position = progress * double(last);
    const qsizetype key = std::min(qsizetype(position), last);
    const double eased = QEasingCurve(QEasingCurve::Type(easing_)).valueForProgress(position - double(key));
    if (!property_.write(std::lerp(values_[key], values_[std::min(key + 1, last)], eased)))
        qmlWarning(this) << "cannot animate " << name_;
}

void ClipEvent::advance(float from, float to, float length) {
    const float at = at_ < 0 ? length : at_;
    // The start is excluded, so an event on the border of two steps fires once.
    if (from < at && at <= to)
        emit fired();
}

#include "moc_clip.cpp"
