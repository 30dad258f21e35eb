#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace standin {

using Json = nlohmann::ordered_json;

/// A request that cannot be accepted; it is answered with status 400 and changes nothing.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The decoded fields of a query or a form. Asking for one that is missing or of the wrong shape throws.
class Fields {
public:
    explicit Fields(const std::string& encoded);

    bool has(const std::string& name) const { return values_.contains(name); }
    const std::string& text(const std::string& name) const;
    const std::string& filled(const std::string& name) const;
    std::int64_t number(const std::string& name) const;
    Json object(const std::string& name) const;

private:
    std::map<std::string, std::string> values_;
};

/// A request as it was sent.
struct Request {
    std::string method;
    std::string target;
    std::string body = {};
    std::multimap<std::string, std::string> headers = {};

    std::string path() const { return target.substr(0, target.find('?')); }
    Fields query() const;
    Fields form() const { return Fields(body); }
    /// The sender of a form. Its `uid` holds the escaped player id, which a query carries as it stands.
    std::string formPlayer() const;
};

struct Response {
    int status = 200;
    std::string type = "text/plain";
    std::string body = {};
    std::string redirect = {};
    /// Hangs up after this many bytes of the body.
    std::optional<std::size_t> cutAfter = {};

    static Response json(const Json& value);
    static Response text(std::string text);
    static Response success(const std::string& message);
    static Response error(int status, const std::string& message);
};

std::string escape(const std::string& text);
std::string unescape(const std::string& text);

} // namespace standin
