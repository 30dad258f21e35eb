/*
 * Binds a card to a celebrity's id and turns presses into a favourite or a follow. A favourite is
 * written to the game state and the profile, and the page is given this card's exit clip. A follow
 * is kept as a flag per celebrity in the preferences, whereas the button's look at Init comes from
 * the profile.
 */
#include "events/favourite/celebrity_card.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "platform/pref_store.h"

namespace {
QString followKey(int celebrityNo) {
    // Reader and writer share this key; celebrity 7 is kept under "CelebFollowing7".
    return "CelebFollowing" + QString::number(celebrityNo);
}
} // namespace

void CCelebrityInfo::assign(int celebrityID) {
    m_CeleID = celebrityID;
    m_favouriteCeleID = celebrityID;
    emit assigned();
}

void CCelebrityInfo::Init() {
    initFollowButtons();
    // initFollowButtons returns early for a celebrity who is not followed, so this call is what
    // draws the plain FOLLOW look.
    changeBtnColor(isFollowing);
    if (m_follow_button)
        m_follow_button->setInteractable(true);
}

void CCelebrityInfo::initFollowButtons() {
    if (!CGameFSM::S_FSM->m_userprofile->follows(m_CeleID))
        return;
    isFollowing = true;
    changeBtnColor(true);
}

void CCelebrityInfo::changeBtnColor(bool following) const {
    if (!m_follow_button)
        return;
    m_follow_button->setSize({following ? 240.0 : 200.0, 74});
    m_follow_button->setText(following ? "FOLLOWING" : "FOLLOW");
    m_follow_button->setVisible(!following);
}

bool CCelebrityInfo::isFollowingCeleb(int celebrityNo) {
    return PrefStore::GetInt(followKey(celebrityNo)) == 1;
}

void CCelebrityInfo::followCeleb(int celebrityNo) {
    PrefStore::SetInt(followKey(celebrityNo), 1);
}

void CCelebrityInfo::OnFollowClick() {
    // The first pick stands while its clip plays.
    if (!page || !page->ExitAnimationPlaying)
        verificationSuccess();
}

void CCelebrityInfo::verificationSuccess() const {
    CLog::Add("****click");
    CGameFSM& fsm = *CGameFSM::S_FSM;
    fsm.favouriteselectedID = m_favouriteCeleID;
    fsm.m_userprofile->FavID = QString::number(m_favouriteCeleID);
    // The name has to be in place before the page starts its exit, or the page would play the clip
    // it had before.
    if (page)
        page->m_ExitAnimationName = m_ExitAnimationName;
}

void CCelebrityInfo::handleAccept() const {
    followCeleb(m_CeleID);
    changeBtnColor(true);
}

void CCelebrityInfo::PlayExitAnimation() const {
    CLog::Add(QStringLiteral("%1 %2").arg(m_MainbarAnimator ? m_MainbarAnimator->objectName() : "no animator",
                                          m_ExitAnimationName));
    if (m_MainbarAnimator)
        m_MainbarAnimator->play(m_ExitAnimationName);
}

#include "moc_celebrity_card.cpp"
