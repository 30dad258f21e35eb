/*
 * Takes a program from its arguments to its exit status: it parses the options, answers --help,
 * checks the folder and display, prepares the process and runs the body inside a Qt application.
 */
#include "app/program.h"

#include "app/app.h"

#include <QGuiApplication>

#include <cstdio>

int runProgram(const char* name, const QStringList& arguments, bool useDisplay,
               const std::function<int(const Settings&)>& body) {
    try {
        const Settings settings = Settings::parse(arguments);
        if (settings.help) {
            std::printf("Usage: %s [OPTION...]\n%s", name, qUtf8Printable(Settings::describeOptions()));
            return 0;
        }
        const DataFolder usable(settings.phone.dataFolder);
        const auto isUnset = qEnvironmentVariableIsEmpty;
        // Checked before Qt starts, because Qt aborts the process when it finds no display.
        if (useDisplay && isUnset("DISPLAY") && isUnset("WAYLAND_DISPLAY") && isUnset("QT_QPA_PLATFORM"))
            throw std::runtime_error("there is no display to open the app on");

        App::prepareProcess(useDisplay);
        // Qt keeps references to argc and argv, so they must outlive the application object.
        QByteArray program(name);
        int argc = 1;
        char* argv[] = {program.data(), nullptr};
        const QGuiApplication application(argc, argv);
        return body(settings);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 2;
    }
}
