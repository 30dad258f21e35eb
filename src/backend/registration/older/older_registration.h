#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"

/// Asks for a mobile number alone, and has a one-time code sent to it.
class CRegistrationPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputWidget, m_MobileNumberText)
    SCENE_REF(ToggleWidget, policyToggle)
    SCENE_REF(ButtonWidget, loginButton)
    /// The four-box code page has a state of its own, which gives it the back key.
    SCENE_VALUE(bool, codePageHasState, false)

public:
    Q_INVOKABLE void OnMobNumberinputfieldclick();
    Q_INVOKABLE void OnSubmitClick();

    void Init() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    bool canSubmit() const;
};

/// Lets a button be pressed only while the terms are accepted.
class mobileNoAuthentiationScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(PolicyGate)
    SCENE_REF(ToggleWidget, policyToggle)
    SCENE_REF(ButtonWidget, loginButton)

public:
    Q_INVOKABLE void OnChangeToggle(bool on) const { loginButton->setInteractable(on); }

protected:
    void Awake() override;
};

/// Takes the one-time code in one field, and judges it as it is typed.
class CRegistrationForOTPPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, m_existing_mob_no)
    SCENE_REF(InputWidget, m_otp_no)
    SCENE_REF(QQuickItem, m_valid_otp)
    SCENE_REF(QQuickItem, m_invalid_otp)
    SCENE_REF(ButtonWidget, m_submitbutton)

public:
    Q_INVOKABLE void OnOTPinputfieldclick();
    Q_INVOKABLE void OnSubmitClick();
    Q_INVOKABLE void OnChanegeMobNoClick();
    Q_INVOKABLE void assignOTP(int code) { m_otp_no->setText(QString::number(code)); }

    void Init() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    bool matches() const;
    void hideNotices();

    bool submitted_ = false;
};
