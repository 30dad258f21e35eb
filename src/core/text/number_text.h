#pragma once

#include <QString>

/// The shortest decimal text that reads back as the same number: 2, 1.5, 0.1.
QString decimalText(float number);

/// With exactly two decimals.
QString twoDecimals(double number);
