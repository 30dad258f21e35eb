#pragma once

#include <QHash>
#include <QImage>

/// Downloaded pictures: by link for this run, and in one file for each picture across runs.
class ImageCache {
public:
    /// Null when the link has not been seen in this run.
    QImage GetDownloadedData(const QString& link) const { return textures_.value(link); }
    /// Null, and the file is deleted, when it is of another link or cannot be read.
    QImage loadFile(const QString& fileName, const QString& link);
    /// Decodes and keeps a download. Bytes that are no picture give a placeholder, and are not kept.
    QImage keep(const QString& fileName, const QString& link, const QByteArray& bytes);

private:
    void AddDataIntoDownloadData(const QString& link, const QImage& texture) {
        textures_.insert(link, texture);
    }
    static void SaveFile(const QString& fileName, const QString& link, const QByteArray& bytes,
                         const QImage& texture);

    QHash<QString, QImage> textures_;
};
