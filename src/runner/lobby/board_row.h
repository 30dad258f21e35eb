#pragma once

#include "backend/boards/board_records.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"

class QQmlComponent;

/// One row of a board; BoardRow.qml is its look.
class CLeaderboardelement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextWidget, rank)
    SCENE_REF(TextWidget, name)
    SCENE_REF(TextWidget, totalScoreText)
    SCENE_REF(TextWidget, Mobno)
    SCENE_REF(TextWidget, failureText)
    SCENE_REF(ImageWidget, BG)
    SCENE_REF(QQuickItem, SuccessObj)
    SCENE_REF(QQuickItem, FailureObj)
    SCENE_OPTIONAL(Picture, displayPic)
    BOUND_PROPERTY(int, intRank, setIntRank, 0)

public:
    bool pictureApplied = false;
    QString avatarURL;
};

/// Fills boards with rows, in the order of their ranks. The row colours go on from one board to the next.
class BoardBuilder {
public:
    enum class Kind { Daily, FamZone, Winners, GameOver };

    /// `tabColors` are the backgrounds that the other players' rows take in turn.
    explicit BoardBuilder(QList<QColor> tabColors = {}) : TabColors(std::move(tabColors)) {}

    void build(Kind kind, const QList<LeaderboardEntry>& entries, QQmlComponent* rowTemplate,
               QQuickItem* parent);

private:
    struct Row;
    Row describe(Kind kind, const LeaderboardEntry& entry);

    QList<QColor> TabColors;
    int tabCtr = 0;
};
