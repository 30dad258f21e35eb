#include "platform/phone/phone_window.h"

#include "engine/loop.h"

#include <QQuickItem>

namespace {
constexpr QSizeF portraitCanvas(1080, 1920);
// An arrow key tilts the phone further the longer it is held: a tap shaves a car, a third of a second crosses
// a lane.
constexpr float firstKeyTilt = 0.03F;
constexpr float keyTiltPerFrame = 0.012F;
constexpr float fullKeyTilt = 0.2F;
} // namespace

PhoneWindow::PhoneWindow(QSize portraitSize) : canvas_(new QQuickItem(contentItem())) {
    setColor(Qt::black);
    setMinimumSize({240, 240});
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    resize(portraitSize);
    fitCanvas();
    connect(&Loop::get(), &Loop::frameBegan, this, &PhoneWindow::leanFurther);
}

void PhoneWindow::setOrientation(Orientation orientation) {
    if (orientation == std::exchange(orientation_, orientation))
        return;
    if ((width() > height()) != (orientation == Orientation::Landscape))
        resize(size().transposed());
    fitCanvas();
}

void PhoneWindow::fitCanvas() {
    const QSizeF least = orientation_ == Orientation::Portrait ? portraitCanvas : portraitCanvas.transposed();
    const qreal scale = std::min(width() / least.width(), height() / least.height());
    canvas_->setScale(scale);
    canvas_->setSize(QSizeF(size()) / scale);
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    fitCanvas();
}

void PhoneWindow::drawNow() {
    update();
    QEvent request(QEvent::UpdateRequest);
    QQuickWindow::event(&request);
}

bool PhoneWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest:
        if (!drawsByItself_)
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        mouse_.reset();
        if (mouse->buttons() & Qt::LeftButton)
            mouse_ = QPointF(mouse->position().x() / width(), mouse->position().y() / height());
        feedPointer();
        break;
    }
    case QEvent::FocusOut:
        releaseAll();
        break;
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void PhoneWindow::keyPressEvent(QKeyEvent* event) {
    // An input field or a sheet of the phone's own comes first.
    event->ignore();
    QQuickWindow::keyPressEvent(event);
    if (event->isAccepted() || event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_F2)
        emit turnKeyPressed();
    else if (event->key() == Qt::Key_F3)
        emit locationKeyPressed();
    else
        feedKey(event->key(), true);
}

void PhoneWindow::keyReleaseEvent(QKeyEvent* event) {
    QQuickWindow::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        feedKey(event->key(), false);
}

void PhoneWindow::feedKey(int key, bool down) {
    if (down)
        keys_.insert(key);
    else
        keys_.remove(key);
    Input::get().feedKey(key == Qt::Key_Escape ? Qt::Key_Back : key, down);
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        setTilt(firstKeyTilt * arrowSide());
    feedPointer();
}

float PhoneWindow::arrowSide() const {
    return float(keys_.contains(Qt::Key_Right) - keys_.contains(Qt::Key_Left));
}

void PhoneWindow::leanFurther() {
    if (arrowSide() != 0)
        setTilt(
            std::clamp(Input::acceleration().x() + keyTiltPerFrame * arrowSide(), -fullKeyTilt, fullKeyTilt));
}

void PhoneWindow::releaseAll() {
    for (const int key : QSet<int>(keys_))
        feedKey(key, false);
}

void PhoneWindow::holdFinger(std::optional<qreal> x) {
    finger_ = x;
    feedPointer();
}

void PhoneWindow::setTilt(float x) {
    QVector3D acceleration = Input::acceleration();
    acceleration.setX(x);
    Input::get().feedAcceleration(acceleration);
}

void PhoneWindow::feedPointer() {
    // With Space as the finger, the arrow keys also choose its half of the screen.
    const qreal side = 0.25 * arrowSide();
    if (finger_ || keys_.contains(Qt::Key_Space))
        Input::get().feedPointer(true, {finger_.value_or(0.5 + side), 0.6});
    else
        Input::get().feedPointer(mouse_.has_value(), mouse_.value_or(Input::pointerPosition()));
}

#include "moc_phone_window.cpp"
