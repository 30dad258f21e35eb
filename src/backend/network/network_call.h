#pragma once

#include "backend/network/network_manager.h"

/// A one-shot GET on an object of its own, which the client destroys when the reply has come.
class CNetworkCall : public SceneComponent {
public:
    using SceneComponent::SceneComponent;

    /// The kinds that are saves have nothing to get.
    void Init(const QString& url, CNetworkManager::NetworkCallType kind);

private:
    static Routine GetData(QString url, CNetworkManager::NetworkCallType kind);
};
