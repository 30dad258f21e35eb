#pragma once

#include "core/fsm/game_state.h"

/// The state of the QR code page and of the scanner that opens from it.
class CQRCodeActivity : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CQRCodeActivity() : CGameState(CELEBRITY_QRSCAN_ACTIVITY) {}
    static CQRCodeActivity& get();

    /// Puts the user's code for the selected task on the page.
    void CreateCode() const;
    void GetCodeImage(const QImage& tex) const;

    void GameUpdate(float dt) override;
    void OnExit() override;

    /// The scanner opens as soon as the permission is there.
    bool isAskingForCameraPermission = false;

protected:
    void OnBackKey() override;

private:
    void endCameraRequest();
};
