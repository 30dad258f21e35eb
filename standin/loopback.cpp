#include "standin/loopback.h"

#include <httplib.h>

namespace standin {

namespace {

constexpr const char* host = "127.0.0.1";
constexpr std::size_t largestBody = 1 << 20;

Request received(const httplib::Request& request, std::string body) {
    return {request.method == "HEAD" ? "GET" : request.method,
            request.target,
            std::move(body),
            {request.headers.begin(), request.headers.end()}};
}

void deliver(Response response, httplib::Response& out) {
    // Left unset, the status becomes 200, or 206 for a range of a video.
    if (response.status != 200)
        out.status = response.status;
    if (!response.redirect.empty())
        out.set_header("Location", response.redirect);
    if (response.body.empty())
        return;
    // A provider also keeps the library from compressing, which on loopback only costs time.
    const std::size_t size = response.body.size();
    response.body.resize(std::min(size, response.cutAfter.value_or(size)));
    out.set_content_provider(
        size, response.type,
        [body = std::move(response.body)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return offset < body.size() && sink.write(&body[offset], std::min(length, body.size() - offset));
        });
}

} // namespace

LoopbackServer::LoopbackServer(int port, std::function<Response(const Request&)> handler)
    : server_(std::make_unique<httplib::Server>()) {
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(largestBody);
    // A connection left open would hold up the stop.
    server_->set_keep_alive_max_count(1);
    // The library's default would let a second server share the port.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    server_->Get(".*", [handler](const httplib::Request& request, httplib::Response& out) {
        deliver(handler(received(request, {})), out);
    });
    // Read by hand: the library's own form reader stops at 8 KB, less than a long-lived profile.
    server_->Post(".*", [handler](const httplib::Request& request, httplib::Response& out,
                                  const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= largestBody;
        };
        // Without a length the library would wait for the client to hang up.
        const bool delimited =
            request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        const bool whole = delimited && !request.is_multipart_form_data() && read(append);
        deliver(whole ? handler(received(request, body)) : Response::error(400, "unreadable form"), out);
    });

    const int bound = port == 0                           ? server_->bind_to_any_port(host)
                      : server_->bind_to_port(host, port) ? port
                                                          : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    address_.append("http://").append(host).append(":").append(std::to_string(bound));
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before this would be missed.
    while (!server_->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    listener_.join();
}

Response send(const std::string& address, const Request& request) {
    httplib::Client client(address);
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    const httplib::Headers headers(request.headers.begin(), request.headers.end());
    const httplib::Result result =
        request.method == "GET"
            ? client.Get(request.target, headers)
            : client.Post(request.target, headers, request.body, "application/x-www-form-urlencoded");
    if (!result)
        throw std::runtime_error("nothing answers at " + address);
    return {result->status, result->get_header_value("Content-Type"), result->body};
}

} // namespace standin
