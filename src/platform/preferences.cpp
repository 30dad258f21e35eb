#include "platform/preferences.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

constexpr qsizetype saltSize = 16;
constexpr qsizetype digestSize = 32;

QByteArray digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Keeps the values from a casual look or edit; it is no encryption. Applied twice it gives the input.
QByteArray scramble(QByteArray bytes, const QByteArray& salt) {
    QByteArray mask = salt;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % digestSize == 0)
            mask = digest(mask);
        bytes[i] = char(bytes[i] ^ mask[i % digestSize]);
    }
    return bytes;
}

} // namespace

Preferences::Preferences(const DataFolder& folder, QString fileName, Storage storage)
    : folder_(folder), fileName_(std::move(fileName)), storage_(storage) {
    flushTimer_.setSingleShot(true);
    flushTimer_.callOnTimeout([this] { flush(); });
    if (!folder_.exists(fileName_))
        return;
    if (auto stored = decode(folder_.read(fileName_).value_or(QByteArray()), storage_))
        values_ = std::move(*stored);
    else
        folder_.setAside(fileName_);
}

Preferences::~Preferences() {
    flush();
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    return values_.value(key, fallback);
}

void Preferences::set(const QString& key, const QVariant& value) {
    if (has(key) && values_[key] == value)
        return;
    values_[key] = value;
    changed();
}

void Preferences::remove(const QString& key) {
    if (values_.remove(key) > 0)
        changed();
}

void Preferences::clear() {
    values_.clear();
    changed();
}

void Preferences::changed() {
    dirty_ = true;
    flushTimer_.start(0);
}

void Preferences::flush() {
    // After a failed write the values stay in memory and go out with the next flush.
    if (dirty_)
        dirty_ = !folder_.write(fileName_, encode(values_, storage_), DataFolder::Access::OwnerOnly);
}

QByteArray Preferences::encode(const QVariantMap& values, Storage storage) {
    QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(values)).toJson();
    if (storage == Storage::Plain)
        return text;
    const QByteArray salt = QUuid::createUuid().toRfc4122();
    return salt + scramble(digest(text) + text, salt);
}

std::optional<QVariantMap> Preferences::decode(const QByteArray& content, Storage storage) {
    QByteArray text = content;
    if (storage == Storage::Obscured) {
        const QByteArray body = scramble(content.mid(saltSize), content.left(saltSize));
        text = body.mid(digestSize);
        if (digest(text) != body.left(digestSize))
            return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    return document.object().toVariantMap();
}
