#pragma once

#include <QDir>

#include <optional>

/// The app's persistent-data folder. A name that is not a plain file name names no file.
class DataFolder {
public:
    enum class Access { Default, OwnerOnly };

    /// Creates the folder when it is missing. Throws std::runtime_error when it cannot be written to.
    explicit DataFolder(const QString& path);

    QString path() const { return folder_.absolutePath(); }
    QString pathOf(const QString& name) const;
    QStringList files() const { return folder_.entryList(QDir::Files | QDir::Hidden); }
    bool exists(const QString& name) const;

    std::optional<QByteArray> read(const QString& name) const;
    /// Whatever happens, the file afterwards holds its old or its new content, whole.
    bool write(const QString& name, const QByteArray& content, Access access = Access::Default) const;
    bool append(const QString& name, const QByteArray& content) const;
    bool remove(const QString& name) const;
    /// Renames the file to NAME.unreadable, numbered when that exists.
    bool setAside(const QString& name) const;

private:
    QDir folder_;
};
