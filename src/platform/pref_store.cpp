#include "platform/pref_store.h"

#include "platform/device.h"
#include "platform/preferences.h"

namespace {
Preferences& obscured() {
    return Device::get().obscuredPreferences();
}

Preferences& plain() {
    return Device::get().plainPreferences();
}
} // namespace

bool PrefStore::HasKey(const QString& key) {
    return obscured().has(key);
}

int PrefStore::GetInt(const QString& key, int fallback) {
    return obscured().value(key, fallback).toInt();
}

qint64 PrefStore::GetLong(const QString& key, qint64 fallback) {
    return obscured().value(key, fallback).toLongLong();
}

float PrefStore::GetFloat(const QString& key, float fallback) {
    return obscured().value(key, fallback).toFloat();
}

QString PrefStore::GetString(const QString& key, const QString& fallback) {
    return obscured().value(key, fallback).toString();
}

void PrefStore::SetInt(const QString& key, int value) {
    obscured().set(key, value);
}

void PrefStore::SetLong(const QString& key, qint64 value) {
    obscured().set(key, value);
}

void PrefStore::SetFloat(const QString& key, float value) {
    obscured().set(key, double(value));
}

void PrefStore::SetString(const QString& key, const QString& value) {
    obscured().set(key, value);
}

void PrefStore::DeleteKey(const QString& key) {
    obscured().remove(key);
}

void PrefStore::DeleteAll() {
    obscured().clear();
    plain().clear();
}

bool PlainPrefs::HasKey(const QString& key) {
    return plain().has(key);
}

int PlainPrefs::GetInt(const QString& key) {
    return plain().value(key).toInt();
}

void PlainPrefs::SetInt(const QString& key, int value) {
    plain().set(key, value);
}
