/*
 * Drives the app through random actions and launches, with a random phone setup and faulty
 * services. play() repeats act(), which picks a tap, a device change, a promoter's confirmation or
 * a change in the services, and after each round it checks the way home. Actions pass through
 * note(), which counts them and adds them to the trail before they happen, so that a crash leaves
 * its cause as the last entry. Random choices draw from the one generator, so adding, removing or
 * reordering a draw changes what a given seed plays.
 */
#include "monkey/monkey.h"

#include "driver/screen_reader.h"
#include "engine/scene_object.h"

#include <QBuffer>
#include <nlohmann/json.hpp>

namespace {

constexpr int trailLength = 1000;
constexpr const char* player = "9876543210";

// The first three are inside the zones of the demonstration's check-ins.
const QStringList places{"19.0790,72.8810",
                         "19.0980,72.8265",
                         "18.7546,73.4062",
                         "19.0760,72.8777",
                         "-19.079,-107.119",
                         "90,180",
                         "0,0"};

// A run, a video or a screenshot takes as long as a hundred other actions.
const QStringList costly{"Playclick",          "OnPlayClick",     "OnRestartClicked",
                         "OnVideoRewardclick", "OnTutorialClick", "shareScreenShot"};

// By pure chance it would hardly ever finish a task.
const QStringList towardsAResult{"OnTaskClick", "handleCheckIn", "succesZone", "OnScanClick",
                                 "handleSubmitOnQRGeneration"};

} // namespace

Monkey::Monkey(const QString& layout, unsigned seed) : chance_(seed) {
    // Gives 25, 50, 100 or 200, so some seeds have far steadier services than others.
    calm_ = 25 << below(4);
    options_ = {"--layout",
                layout,
                "--seed",
                QString::number(seed),
                "--location",
                anyOf({"granted", "granted", "ask", "off"}),
                "--play-mode",
                oneIn(5) ? "legacy" : "touch",
                "--play-services",
                anyOf({"on", "off"}),
                "--screen",
                anyOf({"540x960", "540x1200"}),
                "--last-winner-day",
                anyOf({"14012020", "01012100"})};
    if (oneIn(2))
        options_ << "--position" << places.first();
    if (oneIn(30))
        options_ << "--sim"
                 << "";
    if (oneIn(12))
        options_ << "--editor";
}

QString Monkey::trail() const {
    return options_.join(' ') + '\n' + trail_.join('\n');
}

void Monkey::play(int actions) {
    launch();
    // Checked only between rounds of 20 to 419 turns, so the count can end above the number asked
    // for.
    while (actions_ < actions) {
        for (int left = 20 + below(400); left > 0; --left) {
            if (driver_->phone().quitRequested() || oneIn(4000))
                launch();
            act();
            // Often within the same frame or in the middle of a clip, and seldom long.
            constexpr int longestWaits[] = {0, 0, 0, 1, 1, 2, 4, 8, 16, 40};
            // Three of the ten entries mean no wait at all; otherwise 40, for example, gives 1 to
            // 40 frames.
            if (const int longest = longestWaits[below(std::ssize(longestWaits))])
                wait(1 + below(longest));
        }
        checkWayHome();
    }
}

void Monkey::launch() {
    // The old app must be gone before the next one opens the same data folder. That folder is
    // kept, so a launch continues from what was saved.
    driver_.reset();
    healServices();
    services_.clearLog();
    trail_.append("launch");
    driver_ = std::make_unique<Driver>(
        Settings::parse(QStringList{"--data", data_.path()} + services_.options() + options_));
    wait(1);
}

void Monkey::note(const QString& action) {
    const QStringList pages = Driver::pages();
    for (const QString& page : pages)
        ++pagesSeen_[page];
    // The state is counted in the same map as the pages.
    ++pagesSeen_[Driver::state()];
    trail_.append(
        QStringLiteral("%1 %2: %3  > %4").arg(++actions_).arg(Driver::state(), pages.join(' '), action));
    if (trail_.size() > trailLength)
        trail_.removeFirst();
}

void Monkey::command(const QString& line) {
    note(line);
    driver_->execute(line);
}

void Monkey::wait(int frames) {
    // Extends the last entry, so a launch or an action must have been noted before.
    trail_.last() += QStringLiteral(", step %1").arg(frames);
    driver_->settle(frames, [this] { return services_.held(); });
}

void Monkey::act() {
    // Each branch draws anew, so its odds apply to what the earlier ones left. Away from the two
    // special states, and leaving service changes aside, "back" comes up in 4/5 of 1/12, or 1 in
    // 15.
    if (oneIn(calm_) || (services_.held() > 0 && oneIn(10)))
        changeServices();
    else if (oneIn(6) && Driver::state() == "CELEBRITY_QRSCAN_ACTIVITY")
        confirmTask();
    else if (oneIn(4) && Driver::state() == "CELEBRITY_MAP_ACTIVITY")
        command("position " + places[below(3)]);
    else if (oneIn(5))
        changeDevice();
    else if (oneIn(12))
        command("back");
    else
        tapAnything();
}

std::optional<int> Monkey::rank(const ControlWidget* control) {
    const QString name = control->objectName();
    if (!control->interactable() || (quits(control) && !oneIn(100)) || (costly.contains(name) && !oneIn(25)))
        return std::nullopt;
    // Ranks 0 to 9 beat the others, which start at 10.
    if (towardsAResult.contains(name) && oneIn(3))
        return below(10);
    // The less a control has been used the likelier it is, which leads into the app's corners. The HUD is
    // always at hand, and would lead away from everything.
    const qsizetype weariness = taps_.value(Driver::state() + name) + 5;
    // An unused control draws from 10 to 59, one used 20 times from 10 to 259, and an unused one
    // on the HUD from 10 to 309.
    return 10 + below(weariness * (pageOf(control) == UIPage::MAIN_HUD_PAGE ? 60 : 10));
}

void Monkey::tapAnything() {
    QQuickItem* canvas = driver_->app().window().canvas();
    rebuildLayout(canvas);
    // A multimap, because controls may share a rank and none may be lost.
    std::multimap<int, ControlWidget*> order;
    for (ControlWidget* control : ScreenReader::visibleControls(canvas)) {
        if (const std::optional<int> place = rank(control))
            order.emplace(*place, control);
    }
    // Read before the tap, which may change the state; the count has to go under the key that
    // rank() looks up.
    const QString state = Driver::state();
    for (const auto& [place, control] : order) {
        const QString name = control->objectName();
        if (!operate(control, !oneIn(6)))
            continue;
        ++taps_[state + name];
        if (towardsAResult.contains(name) && oneIn(2))
            wait(20);
        return;
    }
    // Nothing could be tapped, so something else has to change before the next try.
    changeDevice();
    wait(12);
}

/// False when a finger cannot reach the control.
bool Monkey::operate(ControlWidget* control, bool sensibly) {
    const std::optional<QPointF> point = ScreenReader::reach(driver_->app().window().canvas(), control);
    if (!point)
        return false;
    // The touch may destroy the field. The QPointer then turns null and the clearing below is
    // skipped.
    const QPointer field = qobject_cast<InputWidget*>(control);
    const QString text = field ? textFor(field->objectName(), sensibly) : QString();
    note(field ? "type " + field->objectName() + ' ' + text : "tap " + control->objectName());
    driver_->touch(*point);
    // Odd text is typed into whatever the field already holds; sensible text replaces it, deleted
    // backwards from the end.
    if (field && sensibly) {
        driver_->pressKey(Qt::Key_End);
        for (qsizetype left = field->text().size(); left > 0; --left)
            driver_->pressKey(Qt::Key_Backspace);
    }
    driver_->typeText(text);
    return true;
}

QString Monkey::textFor(const QString& field, bool sensibly) {
    if (!sensibly)
        return anyOf(
            {"", " ", "0", "-1", "<b>&%20\"\\", "Åsa Ёж 🏍", "Profile Not Found.", QString(40, '9')});
    if (field == "m_MobileNumberText")
        return player;
    if (field == "m_Invisibe_inputfield" || field == "m_otp_no")
        return services_.lastCode();
    return anyOf({"Asha", "Ravi Rider"});
}

void Monkey::changeDevice() {
    switch (below(9)) {
    case 0:
        command("pause");
        wait(below(3));
        return command("resume");
    case 1:
        return command("turn " + anyOf({"portrait", "landscape"}));
    case 2:
        return command(oneIn(4) ? "location off" : "location on");
    case 3:
    // Two cases share this, so moving is twice as likely as any other change.
    case 4:
        return command("position " + anyOf(places));
    case 5:
        return command("hold " + anyOf({"on", "left", "right", "off"}));
    case 6:
        return command("tilt " + anyOf({"-1", "-0.1", "0", "0.1", "1"}));
    case 7:
        return command(anyOf({"scan", "scan 301", "scan nonsense"}));
    default:
        return command("skip");
    }
}

void Monkey::confirmTask() {
    const int task = 301 + below(3);
    note(QStringLiteral("a promoter confirms %1").arg(task));
    // Goes straight to the services, as a promoter acts elsewhere; the app has to find out by
    // itself.
    services_.confirm(player, task);
}

void Monkey::changeServices() {
    // Held replies are let go before any new trouble is made, so a hold does not last for good.
    if (services_.held() > 0) {
        note("the held replies arrive");
        services_.release();
    } else if (oneIn(4)) {
        warpReply();
    } else if (oneIn(40)) {
        const int host = below(6);
        note(QStringLiteral("the calendar moves to event %1").arg(host + 1));
        services_.editProgramme([host = size_t(host)](nlohmann::ordered_json& programme) {
            auto& hosts = programme["m_lstOfCelebrity"];
            // A host beyond the list moves the clock to 2100 instead of to an event's start.
            programme["m_serverTime"] =
                host < hosts.size() ? hosts[host]["celebrityEventStartTime"] : "01/01/2100 00:00:00";
        });
    } else {
        // "held" is listed three times, which makes it three of the eight choices.
        const std::pair<const char*, Fault> faults[] = {
            {"refused", Fault::refused()}, {"cut off", Fault::cutOff()},   {"500", Fault::status()},
            {"garbage", Fault::garbage()}, {"emptied", Fault::body("{}")}, {"held", Fault::hold()},
            {"held", Fault::hold()},       {"held", Fault::hold()}};
        const auto& [name, fault] = faults[below(std::ssize(faults))];
        // A late fault strikes after the server has done its work, so the app sees a failure
        // although the change was made.
        const bool late = oneIn(2);
        const int nth = 1 + below(4);
        // A hold is never made lasting; it ends by being released.
        const bool lasting = fault.kind != Fault::Hold && oneIn(10);
        note(QStringLiteral("request %1 is %2%3")
                 .arg(lasting ? "after request" : QString::number(nth), name,
                      late ? " after its effect" : ""));
        healServices();
        if (lasting)
            services_.fail({}, late ? fault.afterEffect() : fault);
        else
            services_.failNth(nth, late ? fault.afterEffect() : fault);
    }
}

/// The next answer to a request seen before is well formed, but one of its values is absurd.
void Monkey::warpReply() {
    using Value = nlohmann::ordered_json;
    const QString path =
        anyOf({"/getDRAVCelebrity1", "/savePlayerProfile", "/getTournament", "/getDaily", "/getMaster"});
    // The last real request is reused with its full target, so that the altered answer fits what
    // the app asks for.
    const QList<LoggedRequest> seen = services_.requests("GET " + path);
    const QString target = seen.isEmpty() ? path : seen.last().target;
    // Parsing without exceptions gives a discarded value for a bad reply. The walk below then ends
    // at once and the whole answer becomes null.
    Value reply = Value::parse(services_.get(target).toStdString(), nullptr, false);
    Value* value = &reply;
    QString place;
    // Goes at least one level down, then stops at each level with odds of 1 in 6. It may stop at
    // an object or a list, which is then replaced whole by null.
    while (value->is_structured() && !value->empty() && (value == &reply || !oneIn(6))) {
        // Half the time a list is entered at its first element, the rest at a random one.
        const auto entry =
            std::next(value->begin(), oneIn(2) && value->is_array() ? 0 : below(std::ssize(*value)));
        place += '/' + (value->is_object() ? QString::fromStdString(entry.key()) : QString("*"));
        value = &*entry;
    }
    // A number stays a number and a text stays a text, so only the value is odd; anything else
    // becomes null.
    const Value numbers{0, -1, 7, INT32_MAX, INT32_MIN, 9e18};
    const Value texts{"", "0", "-1", "x", "9223372036854775807", "1e99"};
    *value = value->is_number()   ? numbers[size_t(below(6))]
             : value->is_string() ? texts[size_t(below(6))]
                                  : Value();
    note(QStringLiteral("%1 will answer %2 at %3").arg(path, QString::fromStdString(value->dump()), place));
    // value points into reply, so this dump already holds the change.
    services_.failOnce("GET " + target, Fault::body(QByteArray::fromStdString(reply.dump())));
}

void Monkey::healServices() {
    services_.heal();
    // Real pictures would take most of the time.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer file;
    picture.save(&file, "PNG");
    // Set again after each heal(), as both launch() and changeServices() clear faults through this
    // method.
    services_.fail("/media/pictures/", Fault::body(file.data()));
}
