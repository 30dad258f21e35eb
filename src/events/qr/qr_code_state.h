#pragma once

#include "core/fsm/game_state.h"

class CQRCodeActivity : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CQRCodeActivity() : CGameState(CELEBRITY_QRSCAN_ACTIVITY) {}

    bool isAskingForCameraPermission = false;
};
