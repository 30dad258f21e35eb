#pragma once

#include "engine/scene_component.h"
#include "events/games/bundle_loader.h"

#include <QPointer>
#include <QQmlComponent>

/// A template that the scene expects from a bundle.
class CAssetbundleData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, assetBundleName, "")
    SCENE_VALUE(QString, assetName, "")

public:
    QPointer<QQmlComponent> m_DownloadedObj;
};

/// Loads the scene of the chosen game, and scenes and templates from bundles.
class AssetDownloadManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(CAssetbundleData, m_lstOfAssetBundleData)

public:
    static inline AssetDownloadManager* assetDownloadManager = nullptr;

    AssetDownloadManager() { assetDownloadManager = this; }
    ~AssetDownloadManager() override;

    /// Makes one in the main scene when there is none.
    static AssetDownloadManager* GetAssetDownloadManagerInstance();

    /// The game that was launched last, on top of the main scene. Both scenes are built in.
    static void LoadLevel();
    /// Loads a template into `objDownloaded`, and into the entries of the list that name it.
    void StartDownload(const QString& bundle, const QString& asset);
    /// Ends when the scene is there, or at once when the bundle does not have it.
    Routine LoadLevelAsync(QString bundle, QString level);
    /// Takes the bundles from another folder; false when its manifest cannot be read.
    bool InitializeSourceURL(const QString& path);

    QPointer<QQmlComponent> objDownloaded;
    bool availableToUse = false;

protected:
    void Start() override;

private:
    BundleLoader loader_;
};
