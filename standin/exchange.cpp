/*
 * Translates between the raw text of HTTP messages and the values the services work with.
 * Request::query() and form() hand their encoded text to Fields, which splits and decodes it once;
 * its getters then check the shape of a value when it is asked for. Bad input ends in Malformed,
 * while the Response helpers build the answers.
 */
#include "standin/exchange.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace standin {

namespace {
// Going deeper throws during parsing, before the rest of the text is read.
constexpr int deepestRecord = 32;
}

std::string escape(const std::string& text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, because a negative char would be invalid for isalnum and would index outside the
    // digits. The two bytes of é become %C3%A9.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || std::string_view("-._~").find(char(c)) != std::string_view::npos)
            escaped += char(c);
        else
            escaped += {'%', digits[c >> 4], digits[c & 15]};
    }
    return escaped;
}

std::string unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // The length is tested first so that nothing is read past the end: "%4" is refused.
        // Comparing the end pointer refuses "%4G", where only one digit is read.
        if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            throw Malformed("broken percent escape");
        plain += char(byte);
        // Skips the two digits; the loop itself steps over the percent sign.
        i += 2;
    }
    return plain;
}

// Splitting comes before decoding, so a=1%262 yields the value 1&2 instead of two pairs. Plus
// signs turn into spaces before decoding too, which lets %2B survive as a real plus. A pair
// without an equals sign is dropped, and the last of several equal names wins.
Fields::Fields(const std::string& encoded) {
    std::istringstream pairs(encoded);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        std::ranges::replace(pair, '+', ' ');
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            values_[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
    }
}

const std::string& Fields::text(const std::string& name) const {
    if (!has(name))
        throw Malformed(name + " is missing");
    return values_.at(name);
}

const std::string& Fields::filled(const std::string& name) const {
    if (text(name).empty())
        throw Malformed(name + " is empty");
    return text(name);
}

// The whole text has to be used up, so "12x", an empty text and a number beyond 64 bits are all
// refused.
std::int64_t Fields::number(const std::string& name) const {
    const std::string& digits = text(name);
    std::int64_t value = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (problem != std::errc() || end != digits.data() + digits.size())
        throw Malformed(name + " is not a whole number");
    return value;
}

Json Fields::object(const std::string& name) const {
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestRecord)
            throw Malformed(name + " is nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value, which is no object and so fails
    // the next check as Malformed.
    Json value = Json::parse(text(name), limitDepth, false);
    if (!value.is_object())
        throw Malformed(name + " is not a JSON object");
    return value;
}

Fields Request::query() const {
    const std::size_t mark = target.find('?');
    return Fields(mark == std::string::npos ? "" : target.substr(mark + 1));
}

// The form has already been decoded once, so this is the second pass: a%2526b in the body is a%26b
// in the field and a&b here.
std::string Request::formPlayer() const {
    return unescape(form().filled("uid"));
}

Response Response::json(const Json& value) {
    // Invalid UTF-8 is replaced, as dump() would otherwise throw on it.
    return {200, "application/json", value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response Response::text(std::string text) {
    return {.body = std::move(text)};
}

Response Response::success(const std::string& message) {
    return json({{"success", message}, {"error", ""}});
}

Response Response::error(int status, const std::string& message) {
    Response response = json({{"success", ""}, {"error", message}});
    response.status = status;
    return response;
}

} // namespace standin
