#pragma once

#include "core/shell/staggered_card.h"
#include "engine/widgets/controls.h"
#include "events/banners/task_route.h"

/// A tile's button, with the tick of an activity that is done.
class activityButtonScript : public ButtonWidget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityButtonScript)
    SCENE_REF(QQuickItem, tickObj)
    SCENE_REF(Animator, curAnim)

public:
    void turnGreen() const;
    void turnNormal() const { tickObj->setVisible(false); }
};

/// One task on the older event page.
class activityScript : public StaggeredCard {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityScript)
    SCENE_REF(activityButtonScript, playButton)
    SCENE_REF(activityButtonScript, scanButton)
    SCENE_REF(activityButtonScript, checkInButton)
    SCENE_REF(TextWidget, m_activity_title)
    SCENE_REF(TextWidget, m_activity_discription)
    SCENE_REF(QQuickItem, m_play_activity_image)
    SCENE_REF(QQuickItem, m_scan_activity_image)
    SCENE_REF(QQuickItem, m_map_activity_image)
    SCENE_REF(GraphicWidget, maskimage)
    SCENE_REF(GraphicWidget, BaseTabImage)

public:
    static constexpr int qrActivity = 0;
    static constexpr int mapActivity = 1;

    /// Shows the button and the picture of that kind.
    void assign(const TaskRoute& route);

    /// Shows the tile whole, whatever clip it has played or is waiting for.
    void cancelClips();

    Q_INVOKABLE void OnTaskClick();
    /// Routes the press, once the page's exit clip has begun.
    void OnTaskClickAfteranimation() const;
    void changeBtns() const;
    Q_INVOKABLE void makePlayButtonGreen() const;
    Q_INVOKABLE void makeScanButtonGreen() const;
    Q_INVOKABLE void makeCheckInButtonGreen() const;
    Q_INVOKABLE static void loadTurbexRush();
    Q_INVOKABLE static void loadMapScene();

    UIPage* m_ParentPage = nullptr;

protected:
    void Update() override;

private:
    TaskRoute route_;
    SecondFrameTrigger routing_;
    float delayTimer = 0;
    bool doneWithAnims = false;
};
