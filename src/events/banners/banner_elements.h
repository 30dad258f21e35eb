#pragma once

#include "engine/widgets/picture.h"
#include "events/banners/task_route.h"

/// A banner's picture, and the link that says what a press does.
class BannerElement : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Picture, m_Banner_image)
    SCENE_VALUE(QString, Bannerlink, "")

public:
    int BannerID = 0;
};

/// On the celebrity carousel. Its link names a task.
class CCelebrityBannerInfoScript : public BannerElement {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Bannerclick();
    /// Routes the press, once the page's exit clip has begun.
    void OnTaskClickAfteranimation() const;

protected:
    void Update() override;

private:
    TaskRoute route_;
    SecondFrameTrigger routing_;
};

/// On the older main bar. Its link names a celebrity, whom it offers to follow.
class CBannerInfoScript : public BannerElement {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnBannerClick();
    Q_INVOKABLE virtual void handleAccept() const;

protected:
    /// Whether the press is answered; `named` is whether the link names a celebrity.
    virtual bool admits(bool named) const { return named; }
    std::optional<int> linkedCelebrity() const;

    bool isFollowing = false;
};

/// On the home carousel: it also wants the celebrity to be in the document.
class UI_HomeBanner_InfinityScrollElementScript : public CBannerInfoScript {
    Q_OBJECT
    QML_ELEMENT

public:
    void handleAccept() const override;

protected:
    bool admits(bool named) const override;
};
