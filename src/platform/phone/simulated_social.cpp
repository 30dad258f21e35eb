#include "platform/phone/simulated_social.h"

#include <utility>

void SimulatedSocial::deliverLink(const QString& url) {
    deferredLink_ = url;
    if (linkHandler_)
        linkHandler_(url);
}

void SimulatedSocial::Init(std::function<void()> completed) {
    calls.append("Init");
    initialized_ = true;
    completed();
}

void SimulatedSocial::GetAppLink(LinkHandler answer) {
    answer(std::exchange(deferredLink_, {}));
}

void SimulatedSocial::LogAppEvent(const QString& name, float valueToSum) {
    calls.append(name + ' ' + QString::number(valueToSum));
}

void SimulatedSocial::CheckAndFixDependenciesAsync(std::function<void(int)> continuation) {
    continuation(dependencyStatus);
}
