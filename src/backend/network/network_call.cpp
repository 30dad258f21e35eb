/*
 * Runs a single GET on a component made for it and reports the outcome to the client. A good reply
 * ends in GetDataFromServer, which destroys the component, and a failed one in failRequest.
 */
#include "backend/network/network_call.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "platform/device.h"

using Kind = CNetworkManager::NetworkCallType;

void CNetworkCall::Init(const QString& url, Kind kind) {
    if (kind != Kind::SaveProfile && kind != Kind::UpdateProfile &&
        kind != Kind::UpdateProfileAfterTaskComplete)
        StartRoutine(GetData(url, kind));
}

// The url is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the co_await.
Routine CNetworkCall::GetData(QString url, Kind kind) {
    const HttpReply reply = co_await Device::get().http().get(url);
    if (reply.ok()) {
        CNetworkManager::NetworkManager->GetDataFromServer(kind, reply.text());
    } else {
        Log::line(reply.error);
        CNetworkManager::NetworkManager->failRequest();
    }
}

void CNetworkManager::getData(NetworkCallType kind, const QString& url) {
    auto* call = new CNetworkCall(this);
    // Set before Init, so that the reply finds the object to destroy however soon it comes.
    networkObject = call;
    call->Init(url, kind);
}

void CNetworkManager::GetDataFromServer(NetworkCallType /*kind*/, const QString& /*text*/) {
    if (networkObject)
        destroyObject(networkObject);
}
