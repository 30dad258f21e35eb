#pragma once

#include <QString>

/// Whole text files, as UTF-8, in the data folder.
class SaveJsonFile {
public:
    static bool FileExist(const QString& name);
    /// A failed save leaves the old file as it was.
    static bool Save(const QString& name, const QByteArray& text);
    /// A missing file reads as empty text.
    static QByteArray Load(const QString& name);
    static void DeleteFile(const QString& name);
    static void DeleteAllFile();
};
