#pragma once

#include "platform/data_folder.h"

#include <QTimer>
#include <QVariantMap>

/// A persistent key-value store. Changes made together are written together: when control returns to the
/// event loop, before a web request leaves, and at the end.
class Preferences {
public:
    enum class Storage { Plain, Obscured };

    /// An unreadable file is set aside, and the store starts empty.
    Preferences(const DataFolder& folder, QString fileName, Storage storage);
    ~Preferences();
    Q_DISABLE_COPY_MOVE(Preferences)

    bool has(const QString& key) const { return values_.contains(key); }
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void clear();
    void flush();

    static QByteArray encode(const QVariantMap& values, Storage storage);
    static std::optional<QVariantMap> decode(const QByteArray& content, Storage storage);

private:
    void changed();

    const DataFolder& folder_;
    QString fileName_;
    Storage storage_;
    QVariantMap values_;
    QTimer flushTimer_;
    bool dirty_ = false;
};
