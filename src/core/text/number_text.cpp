/*
 * Formats numbers as text that is the same under every system locale, with a point as the decimal
 * separator.
 */
#include "core/text/number_text.h"

#include <charconv>

QString decimalText(float number) {
    // In fixed notation the largest float takes 39 digits, which fits.
    char text[64];
    const char* end = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

QString twoDecimals(double number) {
    return QString::number(number, 'f', 2);
}
