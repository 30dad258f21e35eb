#pragma once

#include "platform/json_fields.h"

#include <QUrl>

/// Finds scenes and templates through the manifest, bundles.json, of a source folder. A template is code, so
/// the source must be built in or on the device: nothing is fetched from the network.
class BundleLoader {
public:
    /// A "qrc:" or "file:" address that ends in a slash.
    QUrl source;

    /// Reads the manifest; false when there is none to read.
    bool initialize();
    bool hasScene(const QString& bundle, const QString& scene) const;
    /// The template's QML file; empty when the bundle does not list it.
    QUrl assetUrl(const QString& bundle, const QString& asset) const;

private:
    struct Bundle {
        QString name;
        QList<QString> scenes;
        QList<QString> assets;
        JSON_FIELDS(name, scenes, assets)
    };
    struct Manifest {
        QList<Bundle> bundles;
        JSON_FIELDS(bundles)
    };

    Bundle find(const QString& name) const;

    Manifest manifest_;
};
