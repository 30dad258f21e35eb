/*
 * Teaches the test framework to print Qt strings and bytes legibly in failure messages, and to
 * match part of a string.
 */
#pragma once

#include <QString>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

/// HasSubstr for a QString.
MATCHER_P(HasText, part, "") {
    return QString(arg).contains(part);
}
