/*
 * Ties a request to the events visit in which it was made, and turns a failure into one of three
 * kinds of report.
 */
#include "backend/celebrity/event_request.h"

#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"

EventRequest::EventRequest(Future<HttpReply> reply, Failure failure)
    : reply_(std::move(reply)), failure_(failure), visit_(CGameFSM::S_FSM->eventVisit) {}

void EventRequest::fail(Failure failure) {
    CGameFSM::S_FSM->abandonEventRequests();
    UIManager::S_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    CNetworkManager& client = *CNetworkManager::NetworkManager;
    switch (failure) {
    case Failure::Usual:
        return client.failRequest();
    case Failure::WithoutVisit:
        return client.showNoInternet();
    case Failure::AtAttemptLimit:
        return client.failAtAttemptLimit(client.m_NetworkCallType);
    }
}

std::optional<HttpReply> EventRequest::await_resume() const {
    // Tested before the outcome of the reply, so an abandoned request that failed ends quietly,
    // without a dialog for a visit that is over.
    if (visit_ != CGameFSM::S_FSM->eventVisit)
        return std::nullopt;
    if (reply_.value().ok())
        return reply_.value();
    fail(failure_);
    return std::nullopt;
}
