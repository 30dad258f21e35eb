#pragma once

#include "engine/scene_ref.h"

#include <QImage>
#include <QQuickPaintedItem>

/// Shows a texture: one that a rule hands it, or a built-in picture named by `source`.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY textureChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY textureChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY textureChanged)
    /// Cropped to fill the item, or else fitted inside it.
    BOUND_PROPERTY(bool, crop, setCrop, true)
    BOUND_PROPERTY(qreal, radius, setRadius, 0)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    const QImage& texture() const;
    void setTexture(const QImage& texture);
    /// Keeps the width, and takes the texture's shape.
    void setTextureKeepingWidth(const QImage& texture);

    /// A resource path such as ":/assets/pictures/logo.png"; it is decoded when first needed.
    QString source() const { return source_; }
    void setSource(const QString& path);

    bool empty() const { return texture_.isNull() && source_.isEmpty(); }
    qreal aspectRatio() const;
    void paint(QPainter* painter) override;

signals:
    void textureChanged();

private:
    mutable QImage texture_;
    QString source_;
};
