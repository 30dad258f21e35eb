/*
 * Keeps pictures on two levels, a hash by link in memory and one JSON file for each picture on
 * disk. A download goes through keep, which fills both levels; loadFile brings a file back and
 * enters it in the hash, so the disk is read once for a link.
 */
#include "backend/images/image_cache.h"

#include "core/files/save_json_file.h"
#include "platform/json.h"

namespace {

struct TextureDownloadData {
    QString url;
    int width = 0;
    int height = 0;
    /// The picture file as it was received.
    QByteArray bytes;
    int TextureFormat = 0;
    JSON_FIELDS(url, width, height, bytes, TextureFormat)
};

QImage placeholder() {
    QImage plain(64, 64, QImage::Format_RGB32);
    plain.fill(QColor(80, 33, 115));
    return plain;
}

} // namespace

QImage ImageCache::loadFile(const QString& fileName, const QString& link) {
    if (!SaveJsonFile::FileExist(fileName))
        return {};
    const auto stored = Json::read<TextureDownloadData>(SaveJsonFile::Load(fileName));
    // The link is compared because a file name is built from ids: when the picture behind an id
    // gets a new link, the old file counts as a miss.
    QImage texture = stored && stored->url == link ? QImage::fromData(stored->bytes) : QImage();
    if (texture.isNull())
        SaveJsonFile::DeleteFile(fileName);
    else
        AddDataIntoDownloadData(link, texture);
    return texture;
}

QImage ImageCache::keep(const QString& fileName, const QString& link, const QByteArray& bytes) {
    QImage texture = QImage::fromData(bytes);
    // The placeholder enters neither level, so the link still counts as unseen.
    if (texture.isNull())
        return placeholder();
    SaveFile(fileName, link, bytes, texture);
    AddDataIntoDownloadData(link, texture);
    return texture;
}

void ImageCache::SaveFile(const QString& fileName, const QString& link, const QByteArray& bytes,
                          const QImage& texture) {
    // The received bytes are stored, not the decoded pixels, and loadFile decodes them again.
    SaveJsonFile::Save(fileName, Json::write(TextureDownloadData{link, texture.width(), texture.height(),
                                                                 bytes, texture.format()}));
}
