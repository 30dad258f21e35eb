/*
 * Converts between JSON text, Value trees and single field types; the templates in the header
 * build records and lists from these overloads. Text is scanned for size, depth and key count
 * before the parser builds anything from it. Readers report a mismatch by returning false rather
 * than throwing.
 */
#include "platform/json.h"

#include <QStringList>

#include <charconv>

namespace Json {
namespace {

constexpr qsizetype largestText = qsizetype(64) << 20;
constexpr int deepestNesting = 32;
// Objects keep their keys in a list, so reading one takes the square of their number.
constexpr int mostKeys = 2000;

bool hasSaneShape(const QByteArray& text) {
    // Indexed by depth, which stays between 0 and deepestNesting; slot 0 is for colons outside any
    // bracket.
    int keys[deepestNesting + 1] = {};
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (const char c : text) {
        if (quoted) {
            // In "a\"b" the backslash sets escaped, so the next quote does not end the string.
            // After a double backslash escaped is false again, and a quote does end it.
            quoted = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepestNesting)
                return false;
            // Siblings at one depth are counted separately, so each object has its own allowance
            // of keys.
            keys[depth] = 0;
        } else if (((c == '}' || c == ']') && --depth < 0) || (c == ':' && ++keys[depth] > mostKeys)) {
            return false;
        }
    }
    return true;
}

struct Channels {
    float r = 0, g = 0, b = 0, a = 1;
    JSON_FIELDS(r, g, b, a)
};

} // namespace

std::optional<Value> parse(const QByteArray& text) {
    if (text.size() > largestText || !hasSaneShape(text))
        return std::nullopt;
    // The last argument turns exceptions off; bad text gives a discarded value instead.
    Value value = Value::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QByteArray dump(const Value& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Value::error_handler_t::replace));
}

std::vector<std::string> detail::splitKeys(const char* keys) {
    std::vector<std::string> names;
    // The keys are the macro's arguments as text, such as "r, g, b, a", hence the trimming.
    for (const QString& key : QString::fromLatin1(keys).split(','))
        names.push_back(key.trimmed().toStdString());
    return names;
}

Value toValue(const QString& text) {
    return text.toStdString();
}

Value toValue(const QByteArray& bytes) {
    return std::vector<quint8>(bytes.begin(), bytes.end());
}

Value toValue(const QColor& color) {
    return toValue(Channels{color.redF(), color.greenF(), color.blueF(), color.alphaF()});
}

Value toValue(float number) {
    // Through its shortest text, so that 0.1F is written as 0.1.
    char text[32];
    double widened = 0;
    // Widening 0.1F directly would give 0.10000000149011612.
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), number).ptr, widened);
    return widened;
}

bool fromValue(const Value& value, QString& into) {
    if (value.is_string())
        into = QString::fromStdString(value.get_ref<const std::string&>());
    return value.is_string();
}

bool fromValue(const Value& value, QByteArray& into) {
    if (!value.is_array())
        return false;
    into.clear();
    into.reserve(qsizetype(value.size()));
    for (const Value& entry : value) {
        // Rejects -1, 1.5 and 300. Entries before the bad one stay in the output.
        if (!entry.is_number_unsigned() || entry.get<quint64>() > 255)
            return false;
        into.append(char(entry.get<quint64>()));
    }
    return true;
}

bool fromValue(const Value& value, QColor& into) {
    Channels color;
    const bool good = fromValue(value, color);
    const auto unit = [](float channel) { return std::clamp(channel, 0.0F, 1.0F); };
    // Written even on failure, with defaults for channels that were not read. Channels beyond 0 to
    // 1 are clamped, not refused.
    into = QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    return good;
}

bool fromValue(const Value& value, bool& into) {
    if (value.is_boolean())
        into = value.get<bool>();
    return value.is_boolean();
}

bool fromValue(const Value& value, qint64& into) {
    double number = 0;
    // Accepts 3.0 but not 3.5. The bound lies just below the largest qint64, about 9.22e18, so the
    // conversion can't overflow.
    if (!fromValue(value, number) || number != std::trunc(number) || std::abs(number) > 9e18)
        return false;
    // Taken from the value, not from the double, which would round integers above 2^53.
    into = value.get<qint64>();
    return true;
}

bool fromValue(const Value& value, int& into) {
    qint64 wide = 0;
    // 3000000000 passes as a qint64 but is refused here.
    if (!fromValue(value, wide) || !std::in_range<int>(wide))
        return false;
    into = int(wide);
    return true;
}

bool fromValue(const Value& value, double& into) {
    if (value.is_number())
        into = value.get<double>();
    return value.is_number();
}

bool fromValue(const Value& value, float& into) {
    double wide = 0;
    // Checked first because a double such as 1e300 has no float equivalent.
    if (!fromValue(value, wide) || std::abs(wide) > std::numeric_limits<float>::max())
        return false;
    into = float(wide);
    return true;
}

} // namespace Json
