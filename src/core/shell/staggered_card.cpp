/*
 * Arms delays for the entry and exit clips, counts them down once per frame in Update, and plays
 * each clip when its delay is over.
 */
#include "core/shell/staggered_card.h"

#include "engine/game_time.h"

void StaggeredCard::Countdown::arm(float seconds) {
    armed = true;
    delay = seconds;
}

bool StaggeredCard::Countdown::due() {
    if (!armed)
        return false;
    // With a delay of 0.25 and frames of 0.1, three calls bring elapsed to 0.3 and the fourth is
    // due.
    if (elapsed < delay) {
        elapsed += Time::deltaTime();
        return false;
    }
    *this = {};
    return true;
}

void StaggeredCard::Update() {
    if (entry_.due()) {
        OnEntryDue();
        play(m_CurrEntryAnimationName);
    }
    if (exit_.due())
        play(m_CurrExitAnimationName);
}

void StaggeredCard::play(const QString& clip) const {
    if (m_CurAnimator)
        m_CurAnimator->play(clip);
}

#include "moc_staggered_card.cpp"
