#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/picture.h"

/// Captures the screen, shows the last capture in a picture, and shares it.
class screenShotScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenShotScript)
    SCENE_REF(Picture, toDisplayOnScreenImage)

public:
    /// Captures at the end of this frame, with some objects hidden or shown for that moment.
    void takeScreenShot(const QList<QQuickItem*>& toHide, const QList<QQuickItem*>& toShow,
                        bool showImmediate, std::function<void()> callback = {});
    void showLastScreenShot() { toDisplayOnScreenImage->setTexture(toCaptureScreenImage); }
    void clearTexture() { toDisplayOnScreenImage->setTexture({}); }
    Q_INVOKABLE void shareScreenShot();

    /// 0 when the device does not say.
    static int getSDKInt();
    static bool supportsSharing() { return getSDKInt() < 24; }
    static bool canShowShareBtn() { return supportsSharing(); }

private:
    Routine capture();

    bool grab = false;
    QList<QQuickItem*> allTohide;
    QList<QQuickItem*> allToShow;
    bool shouldShowImmediate = false;
    std::function<void()> callbackAfterScreenShotSave;
    QImage toCaptureScreenImage;
};
