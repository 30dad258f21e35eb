#pragma once

#include "core/shell/exit_code_page.h"

/// Says that the game services are required.
class CGooglePlayPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Quits, except in the editor.
    Q_INVOKABLE static void handleAuthenticate();
};

/// Stands in for the leaderboard while the player's game-services profile is private.
class CGoogleProfilePrivatePage : public ExitCodePage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE static void OnPlayServicesLaunchClick();
};
