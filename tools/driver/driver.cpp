/*
 * Operates the app from outside, one frame at a time. Controls are looked up by object name among
 * those a finger could reach, then pressed with mouse events made here and sent straight to the
 * window. Pending events are delivered around frames and after touches, so their effects are in
 * place when the caller goes on. A request that cannot be met ends in an exception.
 */
#include "driver/driver.h"

#include "core/shell/ui_manager.h"
#include "core/video/video_player.h"
#include "driver/screen_reader.h"
#include "engine/scene_object.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QThread>

namespace {
[[noreturn]] void refuse(const QString& problem) {
    throw std::runtime_error(problem.toStdString());
}
} // namespace

Driver::Driver(const Settings& settings, bool render) : app_(settings), render_(render) {
    PhoneWindow& window = app_.window();
    QSurfaceFormat format = window.format();
    // With a swap interval of 0, drawing does not wait for the display's refresh.
    format.setSwapInterval(0);
    window.setFormat(format);
    window.drawOnlyOnRequest();
    window.show();
    window.requestActivate();
    // Waits at most two seconds to be shown and active, then carries on either way.
    const QDeadlineTimer patience(2000);
    while (!(window.isExposed() && window.isActive()) && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Driver::deliverEvents() {
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly, because processEvents alone can leave them queued
    // when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A quit request skips the remaining frames. With zero frames this only delivers events.
void Driver::step(int frames) {
    for (int i = 0; i < frames && !phone().quitRequested(); ++i) {
        deliverEvents();
        // Frames take no time here, so a clip would otherwise be overtaken before its length is known.
        while (VideoPlayer::anyOpening()) {
            QThread::msleep(1);
            deliverEvents();
        }
        app_.loop().frame();
        if (render_) {
            emit app_.loop().drawing(1);
            app_.window().drawNow();
        }
    }
    deliverEvents();
}

// The limit is five seconds per frame, after which the frame runs anyway. If `stalled` gives 1
// while 3 requests are in flight, the wait ends once 1 is left.
void Driver::settle(int frames, const std::function<int()>& stalled) {
    for (int left = frames; left > 0; --left) {
        const QDeadlineTimer patience(5000);
        while (phone().http().inFlight() > (stalled ? stalled() : 0) && !patience.hasExpired()) {
            QThread::usleep(200);
            deliverEvents();
        }
        step();
    }
}

ControlWidget* Driver::find(const QString& name, int index) {
    int skip = index;
    for (ControlWidget* control : controls()) {
        // The order of the tests matters: only enabled controls with this name use up `skip`, so
        // index 1 means the second of those.
        if (control->objectName() == name && control->interactable() && skip-- == 0)
            return control;
    }
    refuse(QStringLiteral("no reachable, enabled control %1 at index %2").arg(name).arg(index));
}

void Driver::click(ControlWidget* control) {
    // The lookup put all scroll positions back, so the control has to be scrolled into view again
    // here.
    const std::optional<QPointF> point = ScreenReader::reach(app_.window().canvas(), control);
    if (!point)
        refuse("cannot reach " + control->objectName());
    touch(*point);
}

void Driver::touch(QPointF point) {
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, point, point, app_.window().mapToGlobal(point), Qt::LeftButton, held, {});
        // Event time advances 500 ms per event however fast the driver runs: a first touch is
        // stamped 500 and 1000, the next 1500 and 2000.
        event.setTimestamp(eventTime_ += 500);
        QCoreApplication::sendEvent(&app_.window(), &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    deliverEvents();
}

void Driver::tap(const QString& name, int index) {
    click(find(name, index));
}

void Driver::pressKey(int key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&app_.window(), &event);
    }
}

void Driver::type(const QString& name, const QString& text) {
    auto* field = qobject_cast<InputWidget*>(find(name, 0));
    if (!field)
        refuse(name + " is not an input field");
    // Keys go to whatever has the focus, so the field is clicked first.
    click(field);
    typeText(text);
}

void Driver::typeText(const QString& text) {
    // Splitting by code point keeps a character outside the basic plane, two QChars long, in one
    // key press.
    for (const char32_t character : text.toUcs4())
        pressKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    deliverEvents();
}

void Driver::choose(const QString& name, const QString& text) {
    auto* dropdown = qobject_cast<DropdownWidget*>(find(name, 0));
    // A control that is no dropdown and a missing entry both give -1, and are refused before
    // anything opens.
    const qsizetype index = dropdown ? dropdown->options().indexOf(text) : -1;
    if (index < 0)
        refuse(name + " has no entry " + text);
    click(dropdown);
    // The option's position serves as the index among the entries on screen, so both must have the
    // same order.
    tap("DropdownEntry", int(index));
}

void Driver::show(const QString& pageKey) {
    const int key = QMetaEnum::fromType<UIPage::EUIPageId>().keyToValue(qUtf8Printable(pageKey));
    // An unknown key gives -1; a valid key may still have no page behind it.
    if (key < 0 || !UIManager::S_UIManager->GetPagebyID(UIPage::EUIPageId(key)))
        refuse("there is no page " + pageKey);
    UIManager::S_UIManager->ShowPage(UIPage::EUIPageId(key));
}

void Driver::shot(const QString& file) {
    if (file.isEmpty() || !phone().captureScreen().save(file, "PNG"))
        refuse("cannot save " + file);
}
