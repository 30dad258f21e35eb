#pragma once

#include "engine/widgets/controls.h"

/// A row of the hub: the way to the game, the check-in or the QR tasks.
class CActivity : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum TaskType { Game = 1, Checkin, QR };
    Q_ENUM(TaskType)

    SCENE_VALUE(TaskType, TypeOfTask, Game)
    SCENE_REF(TextWidget, Heading_text)
    SCENE_REF(ButtonWidget, Activity_butt)
    SCENE_REF(GraphicWidget, Activity_image)
    SCENE_OPTIONAL(QQuickItem, Practice_mode)
    SCENE_OPTIONAL(QQuickItem, Play_mode)

    Q_INVOKABLE void OnTaskClick();

    void setAvailable(const QString& heading) const;
    void setUnavailable() const;
    void setPractice(bool practice) const;

    int TaskID = 0;
    int gamecount = 0;

private:
    void openGames() const;
};
