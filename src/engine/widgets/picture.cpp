/*
 * Paints an image, cropped or fitted, into a rounded rectangle. The image is either handed over or
 * loaded from a path on first use, and setting one drops the other. A change of image, crop or
 * radius asks for a repaint; a change of size, visibility or window also resizes the painted copy.
 */
#include "engine/widgets/picture.h"

#include <QFile>
#include <QPainter>
#include <QQmlInfo>

namespace {

// The painted copy takes memory even while it is hidden, so it is kept no larger than what is seen.
void fitPaintedCopy(Picture& picture) {
    const QQuickItem* canvas = &picture;
    // Stops at the ancestor just below the root, whose scale then stands for the whole canvas.
    while (canvas->parentItem() && canvas->parentItem()->parentItem())
        canvas = canvas->parentItem();
    // The least scale is 1 up to a side of 512; a side of 1024 allows 0.5, which still gives 512
    // pixels.
    const qreal scale = std::max(canvas->scale(), 512 / std::max({picture.width(), picture.height(), 512.0}));
    picture.setTextureSize(picture.isVisible() ? (picture.size() * scale).toSize() : QSize(1, 1));
    picture.update();
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    for (auto changed : {&Picture::textureChanged, &Picture::cropChanged, &Picture::radiusChanged})
        connect(this, changed, this, [this] { update(); });
    // Held as the base type so that the cast below is checked at run time; from a `Picture*` it
    // would succeed without looking.
    const auto refit = [item = static_cast<QQuickItem*>(this)] {
        // An item also emits these while it is being destroyed.
        if (auto* picture = dynamic_cast<Picture*>(item))
            fitPaintedCopy(*picture);
    };
    for (auto changed : {&Picture::visibleChanged, &Picture::widthChanged, &Picture::heightChanged})
        connect(this, changed, this, refit);
    connect(this, &Picture::windowChanged, this, refit);
}

const QImage& Picture::texture() const {
    if (texture_.isNull() && !source_.isEmpty())
        texture_.load(source_);
    return texture_;
}

void Picture::setTexture(const QImage& texture) {
    // Copies that share their pixels share this key, so the same image handed over again costs no
    // repaint.
    if (source_.isEmpty() && texture.cacheKey() == texture_.cacheKey())
        return;
    source_.clear();
    texture_ = texture;
    emit textureChanged();
}

void Picture::setTextureKeepingWidth(const QImage& texture) {
    setTexture(texture);
    setHeight(width() / aspectRatio());
}

void Picture::setSource(const QString& path) {
    if (!path.isEmpty() && !QFile::exists(path))
        qmlWarning(this) << "there is no picture " << path;
    source_ = path;
    texture_ = {};
    emit textureChanged();
}

qreal Picture::aspectRatio() const {
    // The call to `texture()` may load the image, so it has to come before `texture_` is read.
    return texture().isNull() ? 1 : qreal(texture_.width()) / texture_.height();
}

void Picture::paint(QPainter* painter) {
    if (texture().isNull())
        return;
    const auto mode = crop() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // A 200 by 100 image in a 100 by 100 item is drawn 200 by 100 when cropped, and 100 by 50 when
    // fitted.
    QRectF drawn({}, QSizeF(texture_.size()).scaled(size(), mode));
    drawn.moveCenter(boundingRect().center());

    QBrush brush(texture_);
    const qreal scale = drawn.width() / texture_.width();
    brush.setTransform(QTransform::fromTranslate(drawn.x(), drawn.y()).scale(scale, scale));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // Half a texel inside, or the tiled brush bleeds its far edge in.
    const qreal inset = std::min(scale / 2, 1.0);
    painter->drawRoundedRect(drawn.adjusted(inset, inset, -inset, -inset) & boundingRect(), radius(),
                             radius());
}

#include "moc_picture.cpp"
