/*
 * Turns the command line and an optional JSON file into one Settings value, and holds the copy
 * that the running app reads. One table of options drives parsing, error messages and the help
 * text. Values from a file are applied as soon as it is met, those of the command line at the end,
 * and both go through the same readers. The first bad name or value throws.
 */
#include "app/settings.h"

#include "platform/http_client.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using Text = const QString&;

// One row of the table. The reader turns text into a field and returns false for a bad value.
struct Option {
    const char* name;
    /// What it takes; empty for a switch.
    const char* takes;
    const char* meaning;
    bool (*read)(Settings& settings, Text value);
};

// The whole text has to match: "[0-9]*" takes "123" and the empty text, but not "12a".
bool matches(Text value, Text pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

// Writes even a bad value. That does no harm, because apply() then throws and the half-filled
// Settings never leaves parse().
bool store(QString& into, Text value, bool good) {
    into = value;
    return good;
}

// Closing slashes are cut, so a path "/api//" ends as "/api". A query or fragment is refused,
// since a path added behind it would become part of it.
bool readService(QString& into, Text value) {
    const QUrl url(value, QUrl::StrictMode);
    return store(into, url.toString(QUrl::FullyEncoded).remove(QRegularExpression("/+$")),
                 HttpClient::isServiceAddress(url) && !url.hasQuery() && !url.hasFragment());
}

bool readLink(QString& into, Text value) {
    return store(into, value, HttpClient::isMediaLink(QUrl(value)));
}

/// The words are in the order of the enumeration, or false and true.
template <class Choice>
bool readChoice(Choice& into, Text value, const QStringList& words) {
    // An empty value is refused even where the list holds an empty word, as the one for the tier
    // does. That word only keeps the place of enumerator 0, so "high" becomes 1.
    const qsizetype index = value.isEmpty() ? -1 : words.indexOf(value);
    if (index >= 0)
        into = Choice(index);
    return index >= 0;
}

// "1080x1920" gives 1080 by 1920. Text that is no number reads as 0 and fails the lower limit, as
// does a third part: "300x400x5" leaves "400x5" for the height. A screen wider than it is high is
// refused.
bool readScreen(QSize& into, Text value) {
    into = {value.section('x', 0, 0).toInt(), value.section('x', 1).toInt()};
    return into.width() >= 240 && into.height() >= into.width() && into.height() <= 8192;
}

// The rows stand in the order in which the help prints them. A new option needs only a row here,
// since parsing looks names up in this table.
const Option options[] = {
    {"promo", "URL", "base address of the promo service (HTTPS, or HTTP on this machine)",
     [](Settings& s, Text v) { return readService(s.promo, v); }},
    {"profile", "URL", "base address of the profile service (HTTPS, or HTTP on this machine)",
     [](Settings& s, Text v) { return readService(s.profile, v); }},
    {"score", "URL", "base address of the score service (HTTPS, or HTTP on this machine)",
     [](Settings& s, Text v) { return readService(s.score, v); }},
    {"data", "DIR", "the persistent-data folder",
     [](Settings& s, Text v) { return store(s.phone.dataFolder, v, !v.isEmpty()); }},
    {"sim", "CODE", "SIM operator code, in digits; empty for none",
     [](Settings& s, Text v) { return store(s.phone.sim, v, matches(v, "[0-9]*")); }},
    {"position", "LAT,LON", "the device's position",
     [](Settings& s, Text v) { return readPosition(v, s.phone.latitude, s.phone.longitude); }},
    {"location", "granted|ask|off", "permission held; to be asked for; held, with location switched off",
     [](Settings& s, Text v) {
         return readChoice(s.phone.location, v, {"granted", "ask", "off"});
     }},
    {"layout", "current|code|older", "today's pages; registration by one-time code; the older pages",
     [](Settings& s, Text v) {
         // These words must keep the order of Settings::Layout, because their index is cast to it.
         return readChoice(s.layout, v, {"current", "code", "older"});
     }},
    {"play-mode", "touch|legacy", "the runner's mode",
     [](Settings& s, Text v) {
         return readChoice(s.playMode, v, {"touch", "legacy"});
     }},
    {"tier", "high|middle|low", "processor and memory figures that the device reports",
     [](Settings& s, Text v) {
         return readChoice(s.phone.tier, v, {"", "high", "middle", "low"});
     }},
    {"editor", "", "behave as inside the editor",
     [](Settings& s, Text v) {
         return readChoice(s.phone.editor, v, {"false", "true"});
     }},
    {"app-version", "TEXT", "the app's version",
     [](Settings& s, Text v) { return store(s.phone.appVersion, v, !v.isEmpty()); }},
    {"last-winner-day", "ddMMyyyy", "the winners panel's cut-off day",
     [](Settings& s, Text v) {
         return store(s.lastWinnerDay, v, QDate::fromString(v, "ddMMyyyy").isValid());
     }},
    {"seed", "N", "seed of all chance in the game",
     [](Settings& s, Text v) {
         bool good = false;
         // The flag decides and not the number, so 0 is a valid seed and differs from having none.
         s.seed = v.toULongLong(&good);
         return good;
     }},
    {"screen", "WIDTHxHEIGHT", "the upright screen's size in pixels",
     [](Settings& s, Text v) { return readScreen(s.phone.screen, v); }},
    {"play-services", "off|on", "whether the device has the game services",
     [](Settings& s, Text v) {
         return readChoice(s.phone.playServices, v, {"off", "on"});
     }},
    {"store-address", "URL", "the app store's web address",
     [](Settings& s, Text v) { return readLink(s.storeAddress, v); }},
    {"store-page", "URL", "this app's page in the store",
     [](Settings& s, Text v) { return readLink(s.storePage, v); }},
    {"video-link", "URL", "a hosted video for the celebrity video page, in place of the built-in clip",
     [](Settings& s, Text v) { return readLink(s.videoLink, v); }},
    {"stream-link", "URL", "a hosted video for the instruction page, in place of the built-in clip",
     [](Settings& s, Text v) { return readLink(s.streamLink, v); }},
};

// Folds line breaks, which a quoted value may contain, into spaces, so that the message stays on
// one line.
[[noreturn]] void refuse(Text problem) {
    throw std::runtime_error(problem.simplified().toStdString());
}

// Never returns without a match, so callers may use the row unchecked.
const Option& optionNamed(Text name) {
    for (const Option& option : options) {
        if (name == option.name)
            return option;
    }
    refuse("unknown option --" + name);
}

void apply(Settings& settings, Text name, Text value) {
    const Option& option = optionNamed(name);
    if (!option.read(settings, value))
        refuse(QStringLiteral("bad value \"%1\" for --%2 %3: %4")
                   .arg(value, name, option.takes, option.meaning));
}

// Values pass through text, so the number 7 and the string "7" mean the same, and true works for a
// switch. A "settings" key is refused as unknown, because the table has no such row; one file
// cannot pull in another.
void applyFile(Settings& settings, Text path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse("cannot read the settings file " + path);
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        refuse("the settings file " + path + " is not a JSON object");
    const QVariantMap values = document.object().toVariantMap();
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        apply(settings, entry.key(), entry->toString());
}

// Holds the defaults until setCurrent() is called.
Settings running;

} // namespace

// Both outputs are overwritten even when the result is false. The second part runs to the end of
// the text, so "1,2,3" leaves "2,3", which is no number. NaN fails the range checks.
bool readPosition(const QString& text, double& latitude, double& longitude) {
    bool hasLatitude = false;
    bool hasLongitude = false;
    latitude = text.section(',', 0, 0).toDouble(&hasLatitude);
    longitude = text.section(',', 1).toDouble(&hasLongitude);
    return hasLatitude && hasLongitude && std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
}

Settings Settings::parse(const QStringList& arguments) {
    Settings settings;
    settings.phone.dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marlox";
    // Kept in the order given, so the last of two equal options wins.
    QList<std::pair<QString, QString>> given;
    for (QStringList rest = arguments; !rest.isEmpty();) {
        const QString argument = rest.takeFirst();
        if (argument == "--help" || argument == "-h") {
            settings.help = true;
            continue;
        }
        if (!argument.startsWith("--"))
            refuse("unknown option " + argument);
        // "--seed=7" gives the name "seed", and "7" goes back to the front of the queue, as if
        // "--seed 7" had been written. The text is split at the first equals sign only, so a value
        // may contain others.
        const QString name = argument.mid(2).section('=', 0, 0);
        // "settings" has to be tested first, because optionNamed() would refuse it.
        const bool isSwitch = name != "settings" && *optionNamed(name).takes == '\0';
        // A bare switch gets "true" as its value, while "--editor=false" still turns it off.
        // "--editor false" does not: the second word is then refused as an option.
        if (argument.contains('='))
            rest.prepend(argument.section('=', 1));
        else if (isSwitch)
            rest.prepend("true");
        if (rest.isEmpty())
            refuse(argument + " needs a value");
        if (name == "settings")
            applyFile(settings, rest.takeFirst());
        else
            given.append({name, rest.takeFirst()});
    }
    // The command line wins over the file, wherever --settings stands.
    for (const auto& [name, value] : given)
        apply(settings, name, value);
    return settings;
}

QString Settings::describeOptions() {
    // Pads names to 34 columns so that the meanings line up.
    const auto line = [](Text name, Text takes, Text meaning) {
        return ("  --" + name + ' ' + takes).leftJustified(34) + meaning + '\n';
    };
    QString text = line("settings", "FILE", "a JSON object whose keys are the options below");
    for (const Option& option : options)
        text += line(option.name, option.takes, option.meaning);
    return text;
}

const Settings& Settings::current() {
    return running;
}

// Assigns to the one shared object, so references handed out by current() see the new values too.
void Settings::setCurrent(const Settings& settings) {
    running = settings;
}
