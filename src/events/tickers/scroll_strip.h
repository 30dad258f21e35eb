#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/controls.h"

#include <QQmlComponent>

class UI_InfinityScrollElementScript : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, indexText)
    BOUND_PROPERTY(bool, isInsideScrollView, setInsideScrollView, false)
    BOUND_PROPERTY(bool, isInMiddleOfScrollView, setInMiddleOfScrollView, false)
};

/// A strip of numbered elements that wraps around when it is scrolled back past its first.
class UI_InfinityScrollScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollbarWidget, scrollBarObj)
    SCENE_REF(QQmlComponent, scrollElementObj)
    SCENE_REF(QQuickItem, parentTransformOfElements)
    SCENE_VALUE(int, maxChildren, 5)
    SCENE_VALUE(float, spacingFactor, 400)
    SCENE_VALUE(float, autoScrollSpacer, 0)
    // From the middle of the view.
    SCENE_VALUE(float, minXValue, -465)
    SCENE_VALUE(float, maxXValue, 436)
    SCENE_VALUE(float, centerMinXValue, -465)
    SCENE_VALUE(float, centerMaxXValue, 436)

public:
    /// Every 2 s, moves the scrollbar down by `autoScrollSpacer` in 0.3 s.
    Routine autoScroll();

    /// From left to right.
    QList<UI_InfinityScrollElementScript*> ListofElements;

protected:
    void Start() override;
    void Update() override;

private:
    qreal xInView(const QQuickItem* element) const;

    float toLerpAutoScrollVal = 0;
    float prevScrollValue = 0;
    int cur_dir = 0;
    bool leftscroll = false;
};
