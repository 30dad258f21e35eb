/*
 * Declares the page that registers a player by number and name.
 */
#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"

/// Asks for a mobile number and a name. The number becomes the player id.
class CRegistrationUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputWidget, m_MobileNumberText)
    SCENE_REF(InputWidget, m_NameText)
    SCENE_REF(QQuickItem, Notification_panel)
    SCENE_REF(ButtonWidget, SendaOTP_Butt)

public:
    Q_INVOKABLE void On_ok_click();
    Q_INVOKABLE void OnMobNumberinputfieldclick() const { startAfresh(m_MobileNumberText); }
    Q_INVOKABLE void OnNameinputfieldclick() const { startAfresh(m_NameText); }
    Q_INVOKABLE void OnNextClick();

    void Init() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    // Activates a field and clears its text and placeholder, so tapping a filled field discards
    // what was typed.
    static void startAfresh(InputWidget* field);
    bool isComplete() const;
    void without_OTP();

    // True from the dismissal of the notice until the name field has been given the focus.
    bool trigger = false;
    // Seconds counted while trigger is set.
    float timer = 0;
};
