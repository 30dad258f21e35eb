#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"

/// Explains the selected QR task in three steps, and then opens its code.
class CQRNotificationPopupPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    /// Its own animator, so that a quick tap on Next cannot cut the page's entry clip short.
    SCENE_REF(Animator, m_StepAnimator)
    SCENE_LIST(QQuickItem, m_step_panels)
    SCENE_REF(TextWidget, m_Locationname_step1)
    SCENE_REF(TextWidget, m_task_step1)
    SCENE_REF(TextWidget, m_promoter_step2)
    SCENE_REF(TextWidget, PromoterAction_step3)
    SCENE_REF(Picture, FavSprite)

public:
    Q_INVOKABLE void OnYesClick();
    Q_INVOKABLE void handleOpenTabPanel(int no);
    Q_INVOKABLE void step_2no() { showStep(1); }
    Q_INVOKABLE void step_3no() { showStep(2); }
    Q_INVOKABLE void OnNOClick();
    /// The event at the end of each step's leave clip.
    Q_INVOKABLE void stepExitAnimationOver();

    void Init() override;
    void DeInit() override;
    void ExitAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    static constexpr int lastStep = 3;

    void showStep(int number);
    void leaveFor(int number);
    void openCodePage();

    int step_ = 1;
    /// Past the last step lies the code page.
    int nextStep_ = 1;
    bool stepExit = false;
    float stepTabAnimTimer = 0;
};
