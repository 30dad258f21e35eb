/*
 * Advances one clip at a time by handing its parts the interval between the last time and the new
 * one. play and jumpToEnd choose the clip through select, and LateUpdate moves it on. Events fired
 * on the way may call play again, which the order of steps here allows for.
 */
#include "engine/animator.h"

#include "engine/game_time.h"

#include <QQmlInfo>

#include <cmath>

bool Animator::select(const QString& name) {
    ++plays_;
    clip_ = nullptr;
    playing_ = false;
    // The last clip of a name wins, so that a scene can replace one of a shared animator.
    for (Clip* clip : findChildren<Clip*>(Qt::FindDirectChildrenOnly)) {
        if (clip->name == name)
            clip_ = clip;
    }
    if (!clip_)
        qmlWarning(this) << "there is no clip " << name;
    return clip_;
}

void Animator::play(const QString& name) {
    if (!select(name))
        return;
    time_ = 0;
    playing_ = clip_->length > 0;
    // Starts from -1, so that an event at 0 lies inside the interval and fires.
    apply(-1, 0);
}

void Animator::jumpToEnd(const QString& name) {
    // The interval is empty: tracks take their end values, and no event lies inside it.
    if (select(name))
        apply(clip_->length, clip_->length);
}

void Animator::OnEnable() {
    if (!autoPlay_.isEmpty())
        play(autoPlay_);
}

void Animator::LateUpdate() {
    const float step = unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!playing_ || step <= 0)
        return;
    const float from = time_;
    const float length = clip_->length;
    const float to = std::min(from + step, length);
    // The state is stored before apply, whose events may start another clip and set time_ and
    // playing_ anew.
    time_ = clip_->loops ? std::fmod(from + step, length) : to;
    playing_ = clip_->loops || to < length;
    apply(from, to);
}

void Animator::apply(float from, float to) {
    const Clip* clip = clip_;
    // The count also changes when an event restarts the same clip, which comparing clip_ would
    // miss.
    const int play = plays_;
    for (ClipPart* part : clip->parts) {
        part->advance(from, to, clip->length);
        if (plays_ != play) // an event started another clip
            return;
    }
}

#include "moc_animator.cpp"
