/*
 * Turns left-button events into a pressed state and a click. Toggles and dropdowns act by
 * connecting to that click, while the scrollbar follows the pointer for as long as it is pressed.
 */
#include "engine/widgets/controls.h"

ControlWidget::ControlWidget(QQuickItem* parent) {
    setParentItem(parent);
    setParent(parent);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ControlWidget::mousePressEvent(QMouseEvent* /*event*/) {
    setPressed(interactable());
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Must be read before the state is cleared below. A release outside, or on a control since
    // disabled or hidden, gives no click.
    const bool hit = pressed() && interactable() && isVisible() && contains(event->position());
    setPressed(false);
    if (hit)
        emit clicked();
}

void ControlWidget::mouseUngrabEvent() {
    setPressed(false);
}

ToggleWidget::ToggleWidget(QQuickItem* parent) : ControlWidget(parent) {
    connect(this, &ControlWidget::clicked, this, [this] { setIsOn(!isOn()); });
}

DropdownWidget::DropdownWidget(QQuickItem* parent) : ControlWidget(parent) {
    connect(this, &ControlWidget::clicked, this, [this] { setOpen(true); });
    // Runs on showing as well as hiding, so the list never reappears open.
    connect(this, &QQuickItem::visibleChanged, this, [this] { setOpen(false); });
}

void DropdownWidget::choose(int index) {
    if (index >= 0 && index < options().size()) {
        setValue(index);
        setCaption(options().at(index));
        emit chosen(index);
    }
    setOpen(false);
}

void ScrollbarWidget::mousePressEvent(QMouseEvent* event) {
    // The base sets `pressed` first, or the move handler would ignore the press. Pressing at 50 of
    // a width of 200 gives 0.25.
    ControlWidget::mousePressEvent(event);
    mouseMoveEvent(event);
}

void ScrollbarWidget::mouseMoveEvent(QMouseEvent* event) {
    if (pressed() && width() > 0)
        setValue(float(std::clamp(event->position().x() / width(), 0.0, 1.0)));
}

#include "moc_controls.cpp"
