#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/controls.h"

/// The popup that ends every task. Its opener sets `rewardtext`, calls activateFeedback and shows it.
class activityFeedbackScript : public UIPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityFeedbackScript)
    SCENE_REF(QQuickItem, QRAndCheckInPanel)
    SCENE_REF(QQuickItem, gamePlayPanel)
    SCENE_REF(TextWidget, headerText)
    SCENE_REF(TextWidget, objectiveText)
    SCENE_REF(TextWidget, objectiveText2)
    SCENE_REF(TextWidget, rewardEarned)
    SCENE_REF(TextWidget, taskPtsText)
    SCENE_REF(ButtonWidget, qr_okBtn)
    SCENE_REF(ButtonWidget, gamseplay_okBtn)
    SCENE_REF(QQuickItem, m_Practicemode_text)
    /// The background of both panels.
    SCENE_REF(GraphicWidget, m_maskimage)
    SCENE_LIST(GraphicWidget, m_lstofImages)
    BOUND_PROPERTY(int, curType, setCurType, 0)

public:
    enum ResultType { qrType, checkInType, gameOverType, PoolgameOverType };

    /// Every layout has this page.
    static activityFeedbackScript& get();

    /// Fills the popup with the result of the selected task.
    void activateFeedback(int type);
    void getrewarddiscription(const QString& text) { rewardtext = text; }
    Q_INVOKABLE void OnOkClick();
    Q_INVOKABLE void handleCloseFeedback();

    void Init() override;
    void PlayEntryAnimation() override;
    void ExitAnimationOver() override;
    /// A game's result answers the back key itself; the other two leave it to the screen beneath.
    bool holdsBackKey() const override { return Active && gameResult_; }

    QString rewardtext;

protected:
    void OnGameUpdate(float dt) override;

private:
    /// Colours and buttons as at every showing; the texts stay.
    void resetparameters() const;
    void showLines(const QString& header, const QString& objective, const QString& second) const;
    void showGamePanel(bool shown);
    void close();

    bool gameResult_ = false;
};
