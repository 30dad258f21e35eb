#pragma once

#include "standin/exchange.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

/// An HTTP server that only this machine can reach. The handler is called on several threads.
class LoopbackServer {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    LoopbackServer(int port, std::function<Response(const Request&)> handler);
    ~LoopbackServer();

    const std::string& address() const { return address_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
    std::thread listener_;
};

/// Sends a GET, or a POST of a form. Throws when nothing answers.
Response send(const std::string& address, const Request& request);

} // namespace standin
