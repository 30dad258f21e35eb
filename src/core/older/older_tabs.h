#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/graphics.h"

/// The scene loader's handlers for the older tab layout. They only switch scene objects. A bottom tab has two
/// children: its normal look, then its selected look.
class OlderTabs : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, canvas_bars)
    SCENE_REF(QQuickItem, canvas_celeb)
    SCENE_REF(QQuickItem, bottomCelebButton)
    SCENE_REF(QQuickItem, bottomJackpotButton)
    SCENE_REF(QQuickItem, bottomWalletButton)
    SCENE_REF(QQuickItem, bottomInfoButton)
    SCENE_REF(GraphicWidget, activityButton)
    SCENE_REF(GraphicWidget, leaderboardButton)
    SCENE_REF(QQuickItem, activityPage)
    SCENE_REF(QQuickItem, leaderboardPage)
    SCENE_REF(GraphicWidget, myticketsButton)
    SCENE_REF(GraphicWidget, jackpotLBButton)
    SCENE_REF(QQuickItem, myticketsPage)
    SCENE_REF(QQuickItem, jackpotLBPage)

public:
    /// Every layout has one.
    static OlderTabs& get();

    Q_INVOKABLE void handleCelebPage() const;
    Q_INVOKABLE void handleJackpotPage() const { selectBottomTab(bottomJackpotButton); }
    Q_INVOKABLE void handleWalletPage() const { selectBottomTab(bottomWalletButton); }
    Q_INVOKABLE void handleInfoPage() const { selectBottomTab(bottomInfoButton); }
    Q_INVOKABLE void handleActivityButton() const;
    Q_INVOKABLE void handleLeaderboardButton() const;
    Q_INVOKABLE void handlemyticketsButton() const;
    Q_INVOKABLE void handleJackpotLBButton() const;
    void hideCanvases() const { canvas_bars->setVisible(false); }

private:
    void selectBottomTab(const QQuickItem* selected) const;
};
