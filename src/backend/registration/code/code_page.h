/*
 * Declares the page that takes the one-time code and the game state that shows it. The state shows
 * the page on entry, hides it on exit and turns the back key into a change of number.
 */
#pragma once

#include "backend/registration/code/resend_ladder.h"
#include "core/fsm/game_state.h"
#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"

/// Takes the one-time code in four boxes, which only display what a hidden field holds.
class CRegistrationOTPUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(TextWidget, m_OTPNumbers)
    SCENE_REF(InputWidget, m_Invisibe_inputfield)
    SCENE_REF(QQuickItem, InvalidOTP)
    SCENE_REF(TextWidget, resendOTP_timer_text)
    SCENE_REF(ButtonWidget, Resend_otp)
    SCENE_REF(QQuickItem, Resend_otp_line)
    BOUND_PROPERTY(QString, number, setNumber, "")

public:
    Q_INVOKABLE void Invisible_butt_click();
    Q_INVOKABLE void InvisibleInputfield();
    Q_INVOKABLE void OnNextClick();
    Q_INVOKABLE void OnChanegeMobNoClick();
    Q_INVOKABLE void ResendOTP();
    Q_INVOKABLE void afteranimation();
    // Fills the hidden field, not the boxes. The number is written without leading zeros, which
    // suits codes that start at 1111.
    Q_INVOKABLE void assignOTP(int code) { m_Invisibe_inputfield->setText(QString::number(code)); }

    void Init() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    void hideInvalidNotice();
    void showLadder();

    ResendLadder ladder_;
    // Tells afteranimation where to go: number entry if true, sign-up if false.
    bool changeMobNo = false;
    // True from a wrong code until the notice's exit animation has been started.
    bool hasinavalid_otp = false;
};

class CRegistrationOTPState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CRegistrationOTPState() : CGameState(REGISTRATION_OTP_STATE) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};
