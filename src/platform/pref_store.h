#pragma once

#include <QString>

/// The obscured preference store. A missing key reads as 0 or as empty text.
namespace PrefStore {

bool HasKey(const QString& key);
int GetInt(const QString& key, int fallback = 0);
qint64 GetLong(const QString& key, qint64 fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetLong(const QString& key, qint64 value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

void DeleteKey(const QString& key);
/// Empties the plain store too.
void DeleteAll();

} // namespace PrefStore

/// The plain preference store.
namespace PlainPrefs {

bool HasKey(const QString& key);
int GetInt(const QString& key);
void SetInt(const QString& key, int value);

} // namespace PlainPrefs
