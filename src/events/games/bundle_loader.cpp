/*
 * Reads a folder's manifest into memory and answers lookups from it. A bundle that is not listed
 * counts as an empty one, so callers get false or an empty address rather than an error.
 */
#include "events/games/bundle_loader.h"

#include "platform/json.h"

#include <QFile>
#include <QQmlFile>

bool BundleLoader::initialize() {
    const QString path = QQmlFile::urlToLocalFileOrQrc(source.resolved(QUrl("bundles.json")));
    QFile file(path);
    const bool opened = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    const std::optional<Manifest> read = opened ? Json::read<Manifest>(file.readAll()) : std::nullopt;
    // A failed read also drops the manifest of the previous source, so later lookups find nothing.
    manifest_ = read.value_or(Manifest());
    return read.has_value();
}

bool BundleLoader::hasScene(const QString& bundle, const QString& scene) const {
    return find(bundle).scenes.contains(scene);
}

QUrl BundleLoader::assetUrl(const QString& bundle, const QString& asset) const {
    return find(bundle).assets.contains(asset) ? QUrl(source.toString() + asset + ".qml") : QUrl();
}

BundleLoader::Bundle BundleLoader::find(const QString& name) const {
    const auto found = std::ranges::find(manifest_.bundles, name, &Bundle::name);
    return found == manifest_.bundles.end() ? Bundle() : *found;
}
