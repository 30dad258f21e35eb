#pragma once

#include "engine/scene_component.h"
#include "engine/widgets/controls.h"

#include <QQmlComponent>

/// The panel at the end of a run: its score, the player's best and the daily board.
class GameOverPage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, playerScoreTextGameOver)
    SCENE_REF(TextWidget, bestScoreText)
    SCENE_REF(QQuickItem, m_leaderboard_parent)
    SCENE_REF(QQmlComponent, m_leaderboard_element)
    SCENE_REF(QQuickItem, m_leaderboard_loading)
    SCENE_REF(ControlWidget, m_restart_butt)
    SCENE_VALUE(QList<QColor>, TabColors, QList<QColor>())
    BOUND_PROPERTY(int, rowCount, setRowCount, 0)

public:
    /// Scores count only in the event region, and while no announcement is pending.
    static bool inCompetition();

    /// Shows the spinner, or else the rows, built anew.
    void loadingforLB(bool loading);
    void Reset();
    void clearlist();

protected:
    void OnEnable() override;
};
