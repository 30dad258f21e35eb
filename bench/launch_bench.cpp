/*
 * Starts the app on a display, times its first swapped frame from the process launch, then counts
 * the frames drawn while the page rests.
 */
#include "bench.h"

#include "app/app.h"
#include "engine/frame_pacer.h"

#include <QEventLoop>
#include <QTemporaryDir>

namespace {

void runFor(int milliseconds) {
    QEventLoop events;
    QTimer::singleShot(milliseconds, &events, &QEventLoop::quit);
    events.exec();
}

const Bench launch("launch", Bench::OnDisplay, [] {
    const QTemporaryDir data;
    int frames = 0;
    // Stays infinite if no frame is ever swapped, so the launch row then reads as missed.
    double firstFrame = qInf();
    App app(Settings::parse({"--data", data.path()}));
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, [&] {
        if (frames++ == 0)
            firstFrame = Bench::sinceLaunch();
    });
    const FramePacer pacer(app.window());
    app.window().show();

    // The splash page's entry clip is over by then, and the page stays for 3 s.
    runFor(1500);
    // Only the difference counts, which leaves out the entry clip's frames.
    const int before = frames;
    runFor(1200);
    Bench::atMost("Launch to the first splash frame", firstFrame, 1000, "ms");
    Bench::atMost("Frames drawn by a still page in 1.2 s", frames - before, 0, "frames");
});

} // namespace
