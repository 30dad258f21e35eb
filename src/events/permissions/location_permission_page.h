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
    Q_INVOKABLE void OnBackClick() {}
};
