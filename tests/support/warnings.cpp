/*
 * Routes Qt's messages: debug and info go to stderr, while the rest fail the running test, unless
 * a living `ExpectedWarnings` collects them. There is one such slot, so collectors must not be
 * nested.
 */
#include "support/warnings.h"

#include <gtest/gtest.h>

namespace {
ExpectedWarnings* expected = nullptr;
}

void failOnWarnings() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        else if (expected)
            expected->seen.append(text);
        else
            ADD_FAILURE() << "warning: " << text.toStdString();
    });
}

ExpectedWarnings::ExpectedWarnings() {
    expected = this;
}

ExpectedWarnings::~ExpectedWarnings() {
    expected = nullptr;
}
