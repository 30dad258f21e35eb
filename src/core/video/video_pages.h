#pragma once

#include "core/shell/ui_page.h"

/// What the welcome and tournament pages share. The scene binds its video's events to their handlers.
class VideoRewardPage : public UIPage {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(QQuickItem, crossbutt)
    SCENE_REF(QQuickItem, m_Loading)

public:
    Q_INVOKABLE static void OnVideoReadyToStart();
    Q_INVOKABLE static void OnVideoPaused();
    Q_INVOKABLE void OnVideoStarted() { m_Loading->setVisible(false); }

protected:
    /// A first viewing has no close control.
    void beginViewing(bool seenBefore) const;
};

/// A new user watches this video to its end before the hub opens.
class CWelcomeVideoRewardPage : public VideoRewardPage {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool watched();

    Q_INVOKABLE void OnVideoFinished();
    Q_INVOKABLE void OnBackClick();

    void Init() override;
    void PlayVideo() const;
};

class CTournamentVideoRewardPage : public VideoRewardPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnVideoFinished();
    Q_INVOKABLE void OnCloseClick();

    void Init() override;
};

class CInstructionVideoRewardPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnBackClick();
};
