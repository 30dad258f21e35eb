#include "support/test_services.h"

#include "standin/loopback.h"
#include "standin/services.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

#include <condition_variable>

using standin::Request;
using standin::Response;

namespace {

// An empty pattern fits everything, as every string starts with it.
bool fits(const LoggedRequest& request, const QString& pattern) {
    return request.target.startsWith(pattern) || request.line().startsWith(pattern);
}

// Header names are lowered here, so look them up in lower case.
LoggedRequest logged(const Request& request) {
    const auto text = QString::fromStdString;
    LoggedRequest entry{text(request.method), text(request.target), text(request.body), {}};
    for (const auto& [name, value] : request.headers)
        entry.headers[text(name).toLower()] = text(value);
    return entry;
}

// The closing '&' lets fields be strung together: "uid" and "tid" become "uid=7&tid=3&".
std::string field(const char* name, const QString& value) {
    return std::string(name) + '=' + standin::escape(value.toStdString()) + '&';
}

Response spoiled(Response proper, const Fault& fault) {
    switch (fault.kind) {
    case Fault::Refused: // nothing listens on port 1
        return {.status = 302, .redirect = "http://127.0.0.1:1/"};
    case Fault::Answer:
        return {.status = fault.code, .body = fault.text.toStdString()};
    case Fault::Dropped:
        proper.cutAfter = 0;
        break;
    case Fault::CutOff:
        // A body of 101 bytes ends after 50.
        proper.cutAfter = proper.body.size() / 2;
        break;
    // Held requests are answered in `handle` and do not come here.
    case Fault::Hold:
        break;
    }
    return proper;
}

} // namespace

QString LoggedRequest::field(const QString& name) const {
    // The body stands before the query, and the first match is returned, so a form field hides a
    // query field of the same name.
    return QUrlQuery(body + '&' + target.section('?', 1)).queryItemValue(name, QUrl::FullyDecoded);
}

QJsonObject LoggedRequest::record(const QString& name) const {
    return QJsonDocument::fromJson(field(name).toUtf8()).object();
}

QStringList LoggedRequest::fieldNames() const {
    QStringList names;
    for (const QString& pair : body.split('&', Qt::SkipEmptyParts))
        names.append(pair.section('=', 0, 0));
    return names;
}

struct TestServices::State {
    struct Rule {
        QString pattern;
        Fault fault;
        /// Fitting requests until it strikes; none for every one.
        std::optional<int> countdown;
    };

    std::mutex mutex;
    std::condition_variable released;
    QList<LoggedRequest> log;
    std::vector<Rule> rules;
    int held = 0;
    int releases = 0;
    QString lastText;
    standin::Json promotion = standin::PromoService::defaultConfiguration();
    standin::Services services{
        {.sendText = [this](const auto&, const auto& text) { lastText = QString::fromStdString(text); }}};
    // Declared last, so that it is built after everything its handler touches and destroyed before
    // it.
    standin::LoopbackServer server{0, [this](const Request& request) { return handle(request); }};

    // The caller must hold the mutex.
    Response answer(const Request& request) {
        return request.target == "/getDRAVPromo" ? Response::json(promotion) : services.answer(request);
    }

    // Takes the mutex itself, so its callers must not hold it. A refusal by the service throws, so
    // that a failed preparation does not pass unnoticed.
    void post(const std::string& path, const std::string& form) {
        const std::lock_guard lock(mutex);
        if (const Response response = answer({"POST", path, form}); response.status != 200)
            throw std::runtime_error(response.body);
    }

    Response handle(const Request& request) {
        std::unique_lock lock(mutex);
        log.append(logged(request));
        std::optional<Fault> fault;
        for (Rule& rule : rules) {
            // The loop has no early exit: a later rule overrides an earlier one, and each
            // countdown sees every request that fits it. With a countdown of 2 the first request
            // leaves 1, the second reaches 0 and is struck, and the third goes to -1, so the rule
            // does not strike again.
            if (fits(log.last(), rule.pattern) && (!rule.countdown || --*rule.countdown == 0))
                fault = rule.fault;
        }
        if (!fault)
            return answer(request);

        // With `takesEffect` the service acts now, and only its answer is spoiled. Otherwise the
        // service is not asked, and a placeholder gives the fault a response to work on.
        const Response early = fault->takesEffect ? answer(request) : Response::success("Never seen.");
        if (fault->kind != Fault::Hold)
            return spoiled(early, *fault);
        ++held;
        // Waiting gives up the mutex, so the test and other requests can go on. The count of
        // releases is compared, not `held`, which a new request may have raised again before this
        // one wakes. A request held at count 0 leaves once the count is 1, while one held after
        // that waits for 2.
        released.wait(lock, [this, before = releases] { return releases != before; });
        return fault->takesEffect ? early : answer(request);
    }
};

TestServices::TestServices() : state_(std::make_unique<State>()) {
    // The address exists only once the server has been built, so it cannot be given to the
    // services earlier.
    state_->services.promo().setBaseAddress(state_->server.address());
}

TestServices::~TestServices() {
    // Wakes the handlers that still wait; they would otherwise be stuck on a state that is about
    // to be destroyed.
    heal();
}

QString TestServices::address() const {
    return QString::fromStdString(state_->server.address());
}

QStringList TestServices::options() const {
    return {"--promo", address(), "--profile", address(), "--score", address()};
}

// Returns copies, which stay valid when the log grows or is cleared.
QList<LoggedRequest> TestServices::requests(const QString& pattern) const {
    const std::lock_guard lock(state_->mutex);
    QList<LoggedRequest> fitting;
    for (const LoggedRequest& request : std::as_const(state_->log)) {
        if (fits(request, pattern))
            fitting.append(request);
    }
    return fitting;
}

LoggedRequest TestServices::last(const QString& pattern) const {
    const QList<LoggedRequest> fitting = requests(pattern);
    if (fitting.isEmpty())
        throw std::runtime_error("no request fits " + pattern.toStdString());
    return fitting.last();
}

QStringList TestServices::calls() const {
    QStringList lines;
    for (const LoggedRequest& request : requests()) {
        if (!fits(request, "/media/"))
            lines.append(request.method + ' ' + request.path());
    }
    return lines;
}

void TestServices::clearLog() {
    const std::lock_guard lock(state_->mutex);
    state_->log.clear();
}

void TestServices::fail(const QString& pattern, const Fault& fault) {
    const std::lock_guard lock(state_->mutex);
    state_->rules.push_back({pattern, fault, std::nullopt});
}

void TestServices::failNth(int n, const Fault& fault, const QString& pattern) {
    const std::lock_guard lock(state_->mutex);
    state_->rules.push_back({pattern, fault, n});
}

void TestServices::heal() {
    // Before the lock, because `release` takes the same mutex.
    release();
    const std::lock_guard lock(state_->mutex);
    state_->rules.clear();
}

void TestServices::release() {
    const std::lock_guard lock(state_->mutex);
    // This also withdraws a hold whose countdown has not yet run out.
    std::erase_if(state_->rules, [](const State::Rule& rule) { return rule.fault.kind == Fault::Hold; });
    // Reset here and not by the woken handlers, so that `held` reads 0 as soon as this returns.
    state_->held = 0;
    ++state_->releases;
    state_->released.notify_all();
}

int TestServices::held() const {
    const std::lock_guard lock(state_->mutex);
    return state_->held;
}

void TestServices::setPromotion(const QJsonObject& changes) {
    const std::lock_guard lock(state_->mutex);
    // Replaces whole top-level keys and keeps the others; a nested object is not merged but
    // exchanged.
    state_->promotion.update(standin::Json::parse(QJsonDocument(changes).toJson().toStdString()));
}

void TestServices::editProgramme(const std::function<void(nlohmann::ordered_json&)>& edit) {
    std::unique_lock lock(state_->mutex);
    standin::Json document = state_->services.promo().programme();
    // The edit runs without the lock, so it may call the other methods here without a deadlock.
    lock.unlock();
    edit(document);
    lock.lock();
    state_->services.promo().setProgramme(document);
}

void TestServices::confirm(const QString& player, int task) {
    state_->post("/promoter/confirm", field("uid", player) + field("tid", QString::number(task)));
}

QJsonObject TestServices::profile(const QString& player, const QString& game) {
    return QJsonDocument::fromJson(
               get("/savePlayerProfile?uid=" + player + (game.isEmpty() ? "" : "&ugi=" + game)))
        .object();
}

void TestServices::setProfile(const QString& player, const QJsonObject& record, const QString& game) {
    state_->post("/savePlayerProfile", field("uid", player) + field("uso", QJsonDocument(record).toJson()) +
                                           (game.isEmpty() ? "" : field("ugi", game)));
}

void TestServices::addDailyScore(const QString& player, const QString& name, qint64 score, int daysAgo) {
    const std::lock_guard lock(state_->mutex);
    state_->services.scores().enterOnDay(
        standin::dayOf(standin::localNow()) - std::chrono::days(daysAgo),
        {standin::unescape(player.toStdString()), name.toStdString(), score});
}

QByteArray TestServices::get(const QString& target) {
    const std::lock_guard lock(state_->mutex);
    return QByteArray::fromStdString(state_->answer({"GET", target.toStdString()}).body);
}

QString TestServices::lastCode() const {
    const std::lock_guard lock(state_->mutex);
    // Relies on the code being the last four characters of the text; a text that goes on after the
    // code would break this.
    return state_->lastText.right(4);
}
