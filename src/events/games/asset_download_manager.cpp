/*
 * Keeps one loader within reach of static callers and loads game scenes and QML templates through
 * it. Start reads the manifest of the built-in games folder, and StartDownload and LoadLevelAsync
 * look their names up there. LoadLevel does without the manifest and takes its choice from the
 * flags of the game pages.
 */
#include "events/games/asset_download_manager.h"

#include "core/fsm/game_fsm.h"
#include "core/scenes/scene_loader.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "events/games/mini_game_page.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>

AssetDownloadManager::~AssetDownloadManager() {
    // A newer instance may have taken over the pointer, and it must stay registered when an older
    // one goes.
    if (assetDownloadManager == this)
        assetDownloadManager = nullptr;
}

AssetDownloadManager* AssetDownloadManager::GetAssetDownloadManagerInstance() {
    if (!assetDownloadManager) {
        QQuickItem* scene = Scenes::get().root(SceneName::Main);
        auto* made = new AssetDownloadManager;
        // An object made in C++ has no QML context of its own, and StartDownload needs one to find
        // its engine.
        QQmlEngine::setContextForObject(made, qmlContext(scene));
        // The scene owns the loader from here on, so both go together and the destructor clears
        // the static pointer.
        made->setParent(scene);
        made->setParentItem(scene);
    }
    return assetDownloadManager;
}

void AssetDownloadManager::Start() {
    assetDownloadManager = this;
    InitializeSourceURL("qrc:/qt/qml/Marlox/events/games/");
}

bool AssetDownloadManager::InitializeSourceURL(const QString& path) {
    loader_.source = path;
    return loader_.initialize();
}

void AssetDownloadManager::LoadLevel() {
    const bool pool = MiniGamePage::poolChosen();
    CGameFSM::curGameSceneToLoad = pool ? SceneName::Pool : SceneName::Runner;
    CGameFSM::curAssetBundleToLoad = pool ? "Pool" : "skidora";
    Scenes::get().loadAdditive(CGameFSM::curGameSceneToLoad);
}

void AssetDownloadManager::StartDownload(const QString& bundle, const QString& asset) {
    QElapsedTimer clock;
    clock.start();
    const QUrl url = loader_.assetUrl(bundle, asset);
    objDownloaded = url.isEmpty() ? nullptr : new QQmlComponent(qmlEngine(this), url, this);
    availableToUse = objDownloaded && objDownloaded->isReady();
    // A failed load leaves the list's entries with the templates they had, while objDownloaded no
    // longer points to the earlier one.
    if (!availableToUse)
        return;
    for (CAssetbundleData* entry : std::as_const(m_lstOfAssetBundleData)) {
        if (entry->assetBundleName == bundle && entry->assetName == asset)
            entry->m_DownloadedObj = objDownloaded;
    }
    Log::line(QStringLiteral("%1 was loaded in %2 seconds").arg(asset).arg(double(clock.elapsed()) / 1000));
}

Routine AssetDownloadManager::LoadLevelAsync(QString bundle, QString level) {
    if (!loader_.hasScene(bundle, level))
        co_return;
    Scenes::get().loadAdditive(level);
    co_await Wait::nextFrame();
}

#include "moc_asset_download_manager.cpp"
