/*
 * Asks the user to confirm following the celebrity whose id is in currselectedID. Accepting plays
 * the button's animation, waits in the frame update and then starts the exit with onfollowclick
 * set; going back starts the same exit without it. ExitAnimationOver uses that flag to decide
 * whether the badge on the main bar's card is taken away, and hides the page in both cases.
 */
#include "events/favourite/follow_popup.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {
constexpr QColor Celb_refcolor{43, 13, 62};
constexpr float acceptSeconds = 0.2F;
} // namespace

void CFollowerConfirmationPage::Init() {
    CLog::Add("****INSIDE");
    // A flag left over from an earlier showing would make going back look like a follow and leave
    // the badge in place.
    onfollowclick = false;
    triggeranim = false;
    acceptTimer = 0;
    m_followbutton->setInteractable(true);
    for (const DisplayGroupPtr& group :
         std::as_const(m_GameFSM->m_CelebrityManager->m_CelebrityData->m_lstofCelebrityVideoUrls)) {
        // The loop runs on after a match, so the log line in the other branch appears for each
        // group with a different id and does not mean that the celebrity is missing.
        if (group->ID == m_GameFSM->currselectedID) {
            CLog::Add("****INSIDE " + group->Name);
            m_celebrity_name->setText(group->Name);
            m_celebrity_image->setTexture(group->m_textureIcon);
        } else {
            CLog::Add("no_celb_avalaible " + QString::number(m_GameFSM->currselectedID));
        }
    }
    if (m_GameFSM->Allcolorchange) {
        for (GraphicWidget* image : std::as_const(m_lstofImages))
            image->setColor(Celb_refcolor);
        for (TextWidget* text : std::as_const(m_lstofText))
            text->setColor(Celb_refcolor);
    }
    m_body_text->setColor(Celb_refcolor);
    m_maskimage->setColor(Celb_refcolor);
}

void CFollowerConfirmationPage::handleAccept() {
    if (ExitAnimationPlaying)
        return;
    // The disabled button also serves as a lock: OnBackClick checks it, so going back cannot start
    // the exit while an accept is pending. Init enables it again.
    m_followbutton->setInteractable(false);
    Buttonclick_animator->play(animationname);
    triggeranim = true;
}

void CFollowerConfirmationPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    if (!triggeranim)
        return;
    acceptTimer += dt;
    // With frames of 0.016 s the total is 0.192 after twelve and 0.208 after thirteen, so the exit
    // starts on the thirteenth.
    if (acceptTimer > acceptSeconds) {
        triggeranim = false;
        // Set before the exit starts, because ExitAnimationOver reads it to tell a follow from
        // going back.
        onfollowclick = true;
        Buttonclick_animator->play(idelanimationname);
        PlayExitAnimation();
    }
}

void CFollowerConfirmationPage::verificationSuccess() const {
    CLog::Add("alredyfollowoing " + QString::number(PrefStore::GetInt("alredyfollowoing")));
    m_GameFSM->m_CelebrityManager->setCurrentCelebrity(m_GameFSM->currselectedID);
    m_GameFSM->UserClickOnFollow();
}

void CFollowerConfirmationPage::OnBackClick() {
    if (m_followbutton->interactable())
        PlayExitAnimation();
}

void CFollowerConfirmationPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    if (!onfollowclick)
        takeBadgeAway();
    // Also after a follow: no state hides it, and faded out it would still take every touch.
    m_UIManager->HidePage(FOLLOWER_CONFIRMATION_PAGE);
}

// Hides the following badge on the main bar's cards for this celebrity. Without a main bar there
// is nothing to hide, and cards that have no badge are passed over.
void CFollowerConfirmationPage::takeBadgeAway() const {
    const UIPage* mainBar = m_UIManager->GetPagebyID(MAIN_BAR_PAGE);
    if (!mainBar)
        return;
    for (const CCelebrityInfo* card : findInScene<CCelebrityInfo>(mainBar)) {
        if (card->m_CeleID == m_GameFSM->currselectedID && card->m_followingbutt_image)
            card->m_followingbutt_image->setVisible(false);
    }
}

void CFollowerConfirmationPage::display() {
    // Without a celebrity page there is no number to look up, so the popup is shown; otherwise a
    // stored follow keeps it closed.
    if (!m_CelebrityPage || !CCelebrityInfo::isFollowingCeleb(m_CelebrityPage->QeltoCelebNo))
        m_UIManager->ShowPage(FOLLOWER_CONFIRMATION_PAGE);
}

#include "moc_follow_popup.cpp"
