#pragma once

#include "engine/widgets/graphics.h"

/// Something that the user can operate. Its `objectName` is the name by which the driver finds it.
class ControlWidget : public GraphicWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(bool, interactable, setInteractable, true)
    BOUND_PROPERTY(bool, pressed, setPressed, false)

public:
    explicit ControlWidget(QQuickItem* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};

class ButtonWidget : public ControlWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(QString, text, setText, "")
    BOUND_PROPERTY(QColor, textColor, setTextColor, Qt::black)
};

class ToggleWidget : public ControlWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(bool, isOn, setIsOn, false)

public:
    explicit ToggleWidget(QQuickItem* parent = nullptr);
};

class InputWidget : public ControlWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(QString, text, setText, "")
    BOUND_PROPERTY(QString, placeholder, setPlaceholder, "")

public:
    /// Gives the field the keyboard, or takes it away.
    Q_INVOKABLE void activate() { emit focusRequested(true); }
    Q_INVOKABLE void deactivate() { emit focusRequested(false); }

signals:
    void focusRequested(bool wanted);
};

class DropdownWidget : public ControlWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(QStringList, options, setOptions, QStringList())
    /// The index of the chosen option, or -1.
    BOUND_PROPERTY(int, value, setValue, -1)
    BOUND_PROPERTY(QString, caption, setCaption, "")
    BOUND_PROPERTY(bool, captionVisible, setCaptionVisible, true)
    BOUND_PROPERTY(bool, open, setOpen, false)

public:
    explicit DropdownWidget(QQuickItem* parent = nullptr);

    /// What a tap on an entry of the open list does.
    Q_INVOKABLE void choose(int index);

signals:
    void chosen(int index);
};

/// A position from 0 to 1: a scrollbar or a slider.
class ScrollbarWidget : public ControlWidget {
    Q_OBJECT
    QML_ELEMENT
    BOUND_PROPERTY(float, value, setValue, 0)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
