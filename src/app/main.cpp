/*
 * Starts the app for a player: it opens the speakers, paces and shows the window, passes links to
 * the desktop and runs Qt's event loop until the phone quits.
 */
#include "app/app.h"
#include "app/program.h"
#include "engine/frame_pacer.h"

#include <QDesktopServices>
#include <QGuiApplication>

int main(int argc, char** argv) {
    return runProgram("marlox", QStringList(argv + 1, argv + argc), true, [](const Settings& settings) {
        App app(settings);
        // Queued, so whatever asked to quit finishes first and the loop ends afterwards.
        QObject::connect(&app.phone(), &SimulatedPhone::quitting, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        QObject::connect(&app.phone(), &SimulatedPhone::linkOpened, &QDesktopServices::openUrl);
        app.mixer().openSpeakers();
        const FramePacer pacer(app.window());
        app.window().setTitle("Marlox Racing");
        app.window().show();
        return QGuiApplication::exec();
    });
}
