/*
 * Reads and writes files directly inside one folder. Names pass through pathOf, which turns an
 * unacceptable one into an empty path, and the other methods then report failure instead of
 * touching a file.
 */
#include "platform/data_folder.h"

#include <QSaveFile>
#include <QTemporaryFile>

#include <stdexcept>

DataFolder::DataFolder(const QString& path) : folder_(QDir(path).absolutePath()) {
    // mkpath also succeeds for a folder that exists already, so only creating a file shows that it
    // is writable. The probe is deleted at the end of this expression.
    if (!folder_.mkpath(".") || !QTemporaryFile(folder_.filePath("probe")).open())
        throw std::runtime_error("cannot use the data folder " + path.toStdString());
}

QString DataFolder::pathOf(const QString& name) const {
    // Without separators or dot names, a name can't lead out of the folder.
    const bool plain = !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
                       !name.contains('\\') && !name.contains(QChar());
    return plain ? path() + '/' + name : QString();
}

bool DataFolder::exists(const QString& name) const {
    return QFileInfo(pathOf(name)).isFile();
}

std::optional<QByteArray> DataFolder::read(const QString& name) const {
    QFile file(pathOf(name));
    if (!exists(name) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool DataFolder::write(const QString& name, const QByteArray& content, Access access) const {
    QSaveFile file(pathOf(name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    // Permissions are narrowed before the content is written, so it is never readable to others in
    // between.
    if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    // commit() does not notice a failure of its own flush.
    return file.write(content) == content.size() && file.flush() && file.commit();
}

bool DataFolder::append(const QString& name, const QByteArray& content) const {
    QFile file(pathOf(name));
    return !file.fileName().isEmpty() && file.open(QIODevice::Append) &&
           file.write(content) == content.size();
}

bool DataFolder::remove(const QString& name) const {
    return exists(name) && QFile::remove(pathOf(name));
}

bool DataFolder::setAside(const QString& name) const {
    // For "scores" this tries "scores.unreadable", then "scores.unreadable-2", so earlier copies
    // survive.
    QString aside = name + ".unreadable";
    for (int number = 2; QFileInfo::exists(pathOf(aside)); ++number)
        aside = name + ".unreadable-" + QString::number(number);
    return QFile::rename(pathOf(name), pathOf(aside));
}
