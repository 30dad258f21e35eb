#pragma once

#include <QMetaEnum>

/// The name of a value of an enumeration declared with Q_ENUM.
template <class Enum>
QString enumName(Enum value) {
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}
