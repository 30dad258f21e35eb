/*
 * Declares the card that the check-in pages instantiate: its parts are bound from the scene, its
 * owner fills it, and it reports a press through one signal. The background appears only when the
 * staggered entry reaches the card.
 */
#pragma once

#include "core/shell/staggered_card.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"

struct CTask;

/// A card of the check-in list.
class checkinElement : public StaggeredCard {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheckinElement)
    /// Hidden until the card's turn to enter.
    SCENE_REF(QQuickItem, bg)
    SCENE_REF(QQuickItem, commingsoon_obj)
    SCENE_REF(QQuickItem, AlreadyDoneObj)
    SCENE_REF(ButtonWidget, checkInButton)
    SCENE_REF(TextWidget, locationInfo)
    SCENE_REF(TextWidget, rewardInfo)
    SCENE_REF(Picture, Task_Image)
    SCENE_REF(Animator, Buttonclick_animator)
    SCENE_VALUE(QString, animationname, "Press")

public:
    void showTask(const CTask& task);
    void showDone() const;
    void showComingSoon() const;
    Q_INVOKABLE void handleCheckIn();

    // Stays -1 on a coming-soon card, which does not go through showTask.
    int id = -1;

signals:
    void chosen(int id);

protected:
    void OnEntryDue() override { bg->setVisible(true); }
};
