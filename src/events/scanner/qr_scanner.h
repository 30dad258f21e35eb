#pragma once

#include "events/hub/older/activity_tile.h"
#include "events/scanner/color_lerp.h"

/// The second way to complete a QR task: the camera reads the code that is printed at the venue.
class qrCodeScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(QrCodeScript)
    SCENE_VALUE(bool, EditorSuccessOnClick, false)
    SCENE_REF(colorLerpScript, boxImg)
    SCENE_REF(TextWidget, rewardText)
    SCENE_REF(QQuickItem, qrCanvas)
    /// The older layout's activity tile, which OK marks as done.
    SCENE_REF(activityScript, activityObj)
    BOUND_PROPERTY(bool, isScanningWrongQR, setScanningWrongQR, false)

public:
    void handleOpenCam();
    bool isOpen() const { return qrCanvas->isVisible(); }
    Q_INVOKABLE void closeCam();
    Q_INVOKABLE void handleBack();
    Q_INVOKABLE void handleOk() const;

    static void StartReader();
    static void StopReader();
    /// The reader's result: the decoded text, or nothing in view.
    void getDataFromReader(const QString& text);
    void checkQRSuccess(const QString& text);
    void qrIdle();

    static void postQRScoreSubmissionSuccess();

protected:
    void Update() override;

private:
    void qrSuccess();

    float curTimer = 0;
};
