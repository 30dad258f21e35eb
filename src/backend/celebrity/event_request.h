#pragma once

#include "platform/http_client.h"

/// A request of the celebrity events. `co_await EventRequest(get(url))` gives nothing when the chain has to
/// stop: the request failed, which the user has then been told, or was abandoned while it was in flight.
class EventRequest {
public:
    enum class Failure { Usual, WithoutVisit, AtAttemptLimit };

    explicit EventRequest(Future<HttpReply> reply, Failure failure = Failure::Usual);

    /// Ends every chain of the events, takes the loading cover away and shows the no-internet dialog.
    static void fail(Failure failure = Failure::Usual);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { reply_.await_suspend(routine); }
    std::optional<HttpReply> await_resume() const;

private:
    Future<HttpReply> reply_;
    Failure failure_;
    int visit_;
};
