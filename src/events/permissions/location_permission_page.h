#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/graphics.h"

/// Asks for the location permission, then for location to be switched on; once both hold it hides itself and
/// has the state machine perform the pending action.
class CLocationPermPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, currentDeviceStatusText)
    SCENE_REF(QQuickItem, Ok_button)
    SCENE_VALUE(QString, m_locationpermission, "")
    SCENE_VALUE(QString, m_GPSpermission, "")

public:
    enum permissionStates { nullState, requestLocationPermissionState, requestGPSActivateState };

    /// Asks once more.
    Q_INVOKABLE void OnOkClick() { curPermissionState = nullState; }
    Q_INVOKABLE void OnBackClick();

    void Init() override;
    void DeInit() override;
    void EntryAnimationOver() override;
    void ExitAnimationOver() override;

    permissionStates curPermissionState = nullState;

protected:
    void Update() override;

private:
    static permissionStates missingStep();
    /// Leaves, and has the pending action performed.
    void actionOnGettingAllPermissions() const;
    void showMessage(permissionStates step) const;

    bool entryanim_over = false;
};
