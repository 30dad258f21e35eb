#pragma once

#include "core/shell/staggered_card.h"
#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"

/// A celebrity's card, in the favourite picker or in the older main bar's list.
class CCelebrityInfo : public StaggeredCard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int _m_CeleID MEMBER m_CeleID NOTIFY assigned)
    SCENE_VALUE(int, m_favouriteCeleID, 0)
    SCENE_VALUE(int, QeltoCelebNo, 0)
    /// The favourite page, which plays `m_ExitAnimationName` when this card is picked.
    SCENE_OPTIONAL(UIPage, page)
    SCENE_VALUE(QString, m_ExitAnimationName, "Exit")
    SCENE_OPTIONAL(ButtonWidget, m_follow_button)
    SCENE_OPTIONAL(QQuickItem, m_followingbutt_image)

public:
    void assign(int celebrityID);

    /// Shows whether the user follows this card's celebrity.
    void Init();
    void initFollowButtons();
    void changeBtnColor(bool following) const;
    static bool isFollowingCeleb(int celebrityNo);
    static void followCeleb(int celebrityNo);

    Q_INVOKABLE void OnFollowClick();
    /// Makes this card's celebrity the favourite.
    Q_INVOKABLE void verificationSuccess() const;
    Q_INVOKABLE void handleAccept() const;

    void assignMainBarAnimator(Animator* animator) { m_MainbarAnimator = animator; }
    Q_INVOKABLE void PlayExitAnimation() const;

    int m_CeleID = 0;
    bool isFollowing = false;

signals:
    void assigned();

private:
    Animator* m_MainbarAnimator = nullptr;
};
