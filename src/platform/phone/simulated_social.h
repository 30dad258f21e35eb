#pragma once

#include "platform/outside_services.h"

#include <QStringList>

/// Both social services: they record what they are told, and send nothing anywhere.
class SimulatedSocial : public SocialService, public DynamicLinkService {
public:
    /// The dynamic-link handler hears of it now, the app-link request when the app next comes to the front.
    void deliverLink(const QString& url);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> completed) override;
    void ActivateApp() override { calls.append("ActivateApp"); }
    void GetAppLink(LinkHandler answer) override;
    void LogAppEvent(const QString& name, float valueToSum) override;

    void CheckAndFixDependenciesAsync(std::function<void(int status)> continuation) override;
    void setLinkHandler(LinkHandler received) override { linkHandler_ = std::move(received); }

    /// "Init", "ActivateApp", and "NAME VALUE" for an app event.
    QStringList calls;
    int dependencyStatus = available;

private:
    LinkHandler linkHandler_;
    QString deferredLink_;
    bool initialized_ = false;
};
