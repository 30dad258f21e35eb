#pragma once

#include <QString>

#include <functional>

/// An interstitial advert service.
class AdvertService {
public:
    enum class Result { Failed, Skipped, Finished };
    using Listener = std::function<void(const QString& placement, Result result)>;

    virtual ~AdvertService() = default;
    virtual void setListener(Listener didFinish) = 0;
    virtual void initialize(const QString& gameId, bool testMode) = 0;
    virtual bool isReady(const QString& placement) const = 0;
    virtual void show(const QString& placement) = 0;
};

using LinkHandler = std::function<void(const QString& url)>;

/// A social network's app events and deferred app links. Its calls may throw DeviceError.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> completed) = 0;
    virtual void ActivateApp() = 0;
    /// Answers with the link that opened the app, or with an empty one.
    virtual void GetAppLink(LinkHandler answer) = 0;
    virtual void LogAppEvent(const QString& name, float valueToSum) = 0;
};

/// Links that lead into the running app.
class DynamicLinkService {
public:
    static constexpr int available = 0;

    virtual ~DynamicLinkService() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(int status)> continuation) = 0;
    virtual void setLinkHandler(LinkHandler received) = 0;
};
