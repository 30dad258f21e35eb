#pragma once

#include <QStringList>

/// From now on a warning of Qt or QML fails the test that caused it.
void failOnWarnings();

/// While it lives, warnings are collected here instead.
struct ExpectedWarnings {
    ExpectedWarnings();
    ~ExpectedWarnings();
    Q_DISABLE_COPY_MOVE(ExpectedWarnings)

    QStringList seen;
};
