#pragma once

#include "core/shell/ui_page.h"

class activityFeedbackScript : public UIPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityFeedbackScript)

public:
    enum ResultType { qrType, checkInType, gameOverType, PoolgameOverType };

    /// Fills the popup with the result of the selected task.
    void activateFeedback(int /*type*/) {}
    Q_INVOKABLE void OnOkClick() {}

    QString rewardtext;
};
