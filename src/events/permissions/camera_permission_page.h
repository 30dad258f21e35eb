/*
 * Declares the camera permission page, whose text can be swapped for the request message and which
 * Back closes by way of its exit clip.
 */
#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/graphics.h"

/// Says why the scanner wants the camera.
class CCameraPermissionPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, permissionText)
    SCENE_VALUE(QString, m_CameraPermission, "")

public:
    Q_INVOKABLE void changeToRequestPermission() { permissionText->setText(m_CameraPermission); }
    Q_INVOKABLE void OnBackClick() { PlayExitAnimation(); }

    void Init() override;
    void ExitAnimationOver() override;
};
