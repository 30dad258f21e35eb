#pragma once

#include "engine/scene_ref.h"

#include <QEasingCurve>
#include <QQmlProperty>
#include <QtQml/qqmlregistration.h>

/// Something that a clip drives.
class ClipPart : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The clip's time went from `from` (negative at its start) to `to`.
    virtual void advance(float from, float to, float length) = 0;
};

/// Moves one numeric property: `Track { target: card; property: "opacity"; values: [0, 1] }`.
/// The values are spread evenly from `begin` to `end` (seconds; by default the whole clip).
class Track : public ClipPart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target_)
    Q_PROPERTY(QString property MEMBER name_)
    Q_PROPERTY(QList<qreal> values MEMBER values_)
    Q_PROPERTY(float begin MEMBER begin_)
    Q_PROPERTY(float end MEMBER end_)
    Q_PROPERTY(int easing MEMBER easing_)

public:
    void advance(float from, float to, float length) override;

private:
    QObject* target_ = nullptr;
    QString name_;
    QList<qreal> values_;
    float begin_ = 0;
    float end_ = -1;
    int easing_ = QEasingCurve::OutCubic;
    QQmlProperty property_;
};

/// Fires when the clip passes `at` seconds (by default its end).
class ClipEvent : public ClipPart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float at MEMBER at_)

public:
    void advance(float from, float to, float length) override;

signals:
    void fired();

private:
    float at_ = -1;
};

/// A named animation of an Animator.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name REQUIRED)
    Q_PROPERTY(float length MEMBER length)
    Q_PROPERTY(bool loops MEMBER loops)
    SCENE_LIST(ClipPart, parts)
    Q_CLASSINFO("DefaultProperty", "_parts")

public:
    QString name;
    float length = 0;
    bool loops = false;
};
