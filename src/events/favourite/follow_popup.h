/*
 * Declares the follow question as a page with its widgets, the names of its two clips and the
 * flags and timer of an accept in progress. The end of the button's clip leads straight to
 * verificationSuccess, and hide just forwards to HidePage.
 */
#pragma once

#include "engine/widgets/picture.h"
#include "events/favourite/celebrity_card.h"

/// Asks whether to follow the celebrity that a banner named.
class CFollowerConfirmationPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, m_celebrity_name)
    SCENE_REF(Picture, m_celebrity_image)
    SCENE_REF(TextWidget, m_body_text)
    SCENE_REF(GraphicWidget, m_maskimage)
    SCENE_REF(ButtonWidget, m_followbutton)
    SCENE_REF(Animator, Buttonclick_animator)
    SCENE_VALUE(QString, animationname, "Press")
    SCENE_VALUE(QString, idelanimationname, "Idle")
    SCENE_LIST(GraphicWidget, m_lstofImages)
    SCENE_LIST(TextWidget, m_lstofText)
    SCENE_OPTIONAL(CCelebrityInfo, m_CelebrityPage)

public:
    Q_INVOKABLE void handleAccept();
    Q_INVOKABLE void OnBackClick();
    /// The end of the accept button's clip.
    Q_INVOKABLE void afterAnimationOver() const { verificationSuccess(); }
    // Const, like takeBadgeAway, so it cannot change the flags or the timer below; what it does
    // has to go through the objects that the page refers to.
    Q_INVOKABLE void verificationSuccess() const;
    Q_INVOKABLE void display();
    Q_INVOKABLE void hide() { HidePage(); }

    void Init() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    void takeBadgeAway() const;

    bool onfollowclick = false;
    bool triggeranim = false;
    float acceptTimer = 0;
};
