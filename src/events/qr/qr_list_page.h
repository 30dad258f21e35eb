#pragma once

#include "events/cards/card_carousel.h"
#include "events/tasks/task_page.h"

/// The selected celebrity's QR tasks, built anew at each showing.
class preQrScanScript : public TaskPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreQrScanScript)
    SCENE_REF(CardCarousel, carousel)
    SCENE_REF(QQmlComponent, scrollElementObj)
    SCENE_REF(QQuickItem, m_bydefault_comingsoon)

public:
    preQrScanScript() : TaskPage(CAnalyticManager::QR_LIST_PAGE) {}

    /// Selects the task and opens its code.
    void onScanClick(int id);
    /// Selects the task and opens its three steps.
    void onStepsClick(int id);
    Q_INVOKABLE void handleClose();
    void refreshIcons();

    void Init() override;
    void DeInit() override;
    void EntryAnimationOver() override;

protected:
    void OnGameUpdate(float dt) override;

private:
    void make_qr_scanelement();
    void select(int id);

    bool triggeranim = false;
    float acceptTimer = 0;
};
