/*
 * Runs the tests in one process, with a temporary folder as its runtime directory; both
 * preparations precede the application object, which starts Qt's platform.
 */
#include "app/app.h"
#include "support/warnings.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    App::prepareProcess(QByteArrayList(argv, argv + argc).contains("--display"));
    const QGuiApplication application(argc, argv);
    failOnWarnings();
    return RUN_ALL_TESTS();
}
