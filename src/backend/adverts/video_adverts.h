#pragma once

#include "engine/scene_component.h"
#include "platform/outside_services.h"

/// The app's line to the advert service. An advert's outcome grants nothing and blocks nothing.
class CVideoAdHelper : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, PlayStoreGameID, "")
    SCENE_VALUE(bool, isTestMode, false)

public:
    ~CVideoAdHelper() override;

    static bool IsAdReady(const QString& placement);
    static void ShowAds(const QString& placement);

signals:
    void adCompleted();
    /// Also when the advert was skipped.
    void adFailed();

protected:
    void Start() override;

private:
    void OnAdsDidFinish(const QString& placement, AdvertService::Result result);
};

/// The two placements: on a restart, and on the way home.
class CVideoAdIntegration : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, HomeInterstatialAdID, "home")
    SCENE_VALUE(QString, RetryInterstatialAdID, "retry")

public:
    bool checkForAd(bool onRetry) const { return CVideoAdHelper::IsAdReady(placement(onRetry)); }
    void showAd(bool onRetry) const { CVideoAdHelper::ShowAds(placement(onRetry)); }

private:
    QString placement(bool onRetry) const { return onRetry ? RetryInterstatialAdID : HomeInterstatialAdID; }
};
