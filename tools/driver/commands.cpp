/*
 * Turns a line of text into an action on the driver and a JSON answer. The first word picks a
 * handler from a table, and the handler reads the remainder with the small parsers above it. These
 * throw on bad input, and `execute` turns that into an answer with `ok` false and the reason, so a
 * mistyped command does not end the session.
 */
#include "driver/driver.h"

#include "core/video/video_player.h"
#include "driver/autopilot.h"

namespace {

using Text = const QString&;

void expect(bool good, Text usage) {
    if (!good)
        throw std::runtime_error("expected " + usage.toStdString());
}

int count(Text text) {
    bool good = false;
    const int number = text.toInt(&good);
    // Empty text and "-1" are both refused.
    expect(good && number >= 0, "a whole number, not \"" + text + '"');
    return number;
}

// The index is the result, so the order of the words must match whatever the caller looks up with
// it.
qsizetype choice(Text text, const QStringList& words) {
    expect(words.contains(text), words.join('|'));
    return words.indexOf(text);
}

QString first(Text arguments) {
    return arguments.section(' ', 0, 0);
}

// Splits only at the first space: "type m_NameText Asha Rider" gives the field's name and then
// "Asha Rider" whole.
QString rest(Text arguments) {
    return arguments.section(' ', 1);
}

void hold(Driver& driver, Text where) {
    // In the order of the words below; the empty one lifts the finger.
    const std::optional<qreal> places[] = {0.5, 0.25, 0.75, std::nullopt};
    driver.app().window().holdFinger(places[choice(where, {"on", "left", "right", "off"})]);
}

void tilt(Driver& driver, Text amount) {
    bool good = false;
    const float x = amount.toFloat(&good);
    expect(good && std::abs(x) <= 1, "a number from -1 to 1");
    driver.app().window().setTilt(x);
}

void ride(Driver& driver, Text arguments) {
    constexpr Autopilot::Style styles[] = {Autopilot::timid, Autopilot::careful, Autopilot::reckless,
                                           Autopilot::flawless};
    const qsizetype style = choice(first(arguments), {"timid", "careful", "reckless", "flawless"});
    // The rider is a temporary, so finger and tilt are let go as soon as the ride is over. Its
    // seed is the default one, so its hand draws the same numbers each time. A ride that stops
    // early still counts as a command carried out.
    Autopilot(driver, styles[style]).ride(count(rest(arguments)));
}

void position(Driver& driver, Text place) {
    double latitude = 0;
    double longitude = 0;
    expect(readPosition(place, latitude, longitude), "LAT,LON");
    driver.phone().receiver().moveTo({latitude, longitude});
}

const QHash<QString, void (*)(Driver&, Text)> commands = {
    {"step", [](Driver& d, Text a) { d.step(count(a)); }},
    {"settle", [](Driver& d, Text a) { d.settle(count(a)); }},
    {"tap", [](Driver& d, Text a) { d.tap(first(a), rest(a).isEmpty() ? 0 : count(rest(a))); }},
    {"type", [](Driver& d, Text a) { d.type(first(a), rest(a)); }},
    {"choose", [](Driver& d, Text a) { d.choose(first(a), rest(a)); }},
    {"back", [](Driver& d, Text) { d.back(); }},
    {"hold", hold},
    {"tilt", tilt},
    {"race", [](Driver&, Text) { Autopilot::startRun(); }},
    {"ride", ride},
    {"position", position},
    {"scan", [](Driver& d, Text a) { d.phone().holdUpCode(a); }},
    {"location",
     [](Driver& d, Text a) {
         // "on" has index 1.
         d.phone().receiver().setSwitchedOn(choice(a, {"off", "on"}) == 1);
     }},
    {"turn",
     [](Driver& d, Text a) {
         // The index is cast directly, so the words must stay in the order of the enumeration.
         d.phone().turn(Orientation(choice(a, {"portrait", "landscape"})));
     }},
    {"pause", [](Driver& d, Text) { d.phone().setInBackground(true); }},
    {"resume", [](Driver& d, Text) { d.phone().setInBackground(false); }},
    {"link", [](Driver& d, Text a) { d.phone().social().deliverLink(a); }},
    {"skip", [](Driver&, Text) { expect(VideoPlayer::skipAll(), "a playing video"); }},
    {"show", [](Driver& d, Text a) { d.show(a); }},
    {"shot", [](Driver& d, Text a) { d.shot(a); }},
};

} // namespace

QJsonObject Driver::execute(const QString& line) {
    QJsonObject answer;
    try {
        const QString name = first(line);
        if (name == "look")
            answer = look();
        else if (commands.contains(name))
            commands[name](*this, rest(line));
        else
            throw std::runtime_error("unknown command \"" + name.toStdString() + '"');
        // Set after the command, because `look` replaces the whole answer.
        answer["ok"] = true;
    } catch (const std::runtime_error& error) {
        // Discards whatever was gathered before the failure. Exceptions of other kinds pass
        // through to the caller.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Happens after a failed command too, and before the quit request is read, so that a quit
    // brought about by these events shows in this answer.
    deliverEvents();
    if (phone().quitRequested())
        answer["quit"] = true;
    return answer;
}
