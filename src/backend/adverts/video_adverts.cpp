#include "backend/adverts/video_adverts.h"

#include "engine/log.h"
#include "platform/device.h"

CVideoAdHelper::~CVideoAdHelper() {
    Device::get().adverts().setListener({});
}

void CVideoAdHelper::Start() {
    AdvertService& service = Device::get().adverts();
    service.setListener(std::bind_front(&CVideoAdHelper::OnAdsDidFinish, this));
    service.initialize(PlayStoreGameID, isTestMode);
}

bool CVideoAdHelper::IsAdReady(const QString& placement) {
    return Device::get().adverts().isReady(placement);
}

void CVideoAdHelper::ShowAds(const QString& placement) {
    Device::get().adverts().show(placement);
}

void CVideoAdHelper::OnAdsDidFinish(const QString& placement, AdvertService::Result result) {
    constexpr const char* outcomes[] = {"failed", "was skipped", "finished"};
    Log::line(QStringLiteral("Advert %1 %2").arg(placement, outcomes[int(result)]));
    if (result == AdvertService::Result::Finished)
        emit adCompleted();
    else
        emit adFailed();
}

#include "moc_video_adverts.cpp"
