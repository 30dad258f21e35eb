#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>

/// A request as the stand-in received it.
struct LoggedRequest {
    QString method;
    /// Path and query, still escaped.
    QString target;
    QString body;
    /// By lower-case name.
    QMap<QString, QString> headers;

    QString path() const { return target.section('?', 0, 0); }
    /// "GET /path?query".
    QString line() const { return method + ' ' + target; }
    /// A field of the form, or else of the query, decoded once.
    QString field(const QString& name) const;
    QJsonObject record(const QString& name) const;
    /// The form's field names in the order sent.
    QStringList fieldNames() const;
};

/// What goes wrong with a request. Unless `afterEffect()` is asked for, the service never sees it.
struct Fault {
    enum Kind { Refused, Dropped, CutOff, Answer, Hold };

    Kind kind;
    int code = 200;
    QByteArray text = {};
    bool takesEffect = false;

    /// The client sees "Cannot connect to destination host".
    static Fault refused() { return {Refused}; }
    /// The connection ends before the first byte of the body.
    static Fault dropped() { return {Dropped}; }
    /// The connection ends in the middle of the body.
    static Fault cutOff() { return {CutOff}; }
    static Fault status(int code = 500) { return {Answer, code, "Something went wrong."}; }
    static Fault garbage() { return body("<html><body>Please sign in to the Wi-Fi</body></html>"); }
    static Fault body(const QByteArray& text) { return {Answer, 200, text}; }
    /// Answered properly, but only after `release()`. Frames go on meanwhile.
    static Fault hold() { return {Hold}; }

    Fault afterEffect() const { return {kind, code, text, true}; }
};

/// The stand-in services in this process, with a log of the requests and faults to order.
///
/// A `pattern` is the start of a request's target ("/getDRAVPromo", "/media/") or of its line
/// ("POST /savePlayerProfile"); an empty one fits every request.
class TestServices {
public:
    TestServices();
    ~TestServices();

    QString address() const;
    /// --promo, --profile and --score.
    QStringList options() const;

    QList<LoggedRequest> requests(const QString& pattern = {}) const;
    int count(const QString& pattern = {}) const { return int(requests(pattern).size()); }
    /// Throws when there is none.
    LoggedRequest last(const QString& pattern = {}) const;
    /// "METHOD /path" of each request, pictures and videos aside.
    QStringList calls() const;
    void clearLog();

    /// Every fitting request from now on. Of several faults that fit, the one ordered last holds.
    void fail(const QString& pattern, const Fault& fault = Fault::status());
    void failOnce(const QString& pattern, const Fault& fault = Fault::status()) {
        failNth(1, fault, pattern);
    }
    /// The Nth fitting request from now on, counted from 1.
    void failNth(int n, const Fault& fault, const QString& pattern = {});
    /// Withdraws every fault, and releases what is held.
    void heal();
    /// Lets the held requests go on, and holds no more.
    void release();
    int held() const;

    /// Changes these keys of the promotion configuration.
    void setPromotion(const QJsonObject& changes);
    /// Edits the celebrity document, at once; its server time then stands still. Include <nlohmann/json.hpp>.
    void editProgramme(const std::function<void(nlohmann::ordered_json&)>& edit);
    /// As a promoter would. `player` is the id as stored, here and below.
    void confirm(const QString& player, int task);
    /// The full profile, or with a game id ("100" unless changed) the event profile; empty when there is
    /// none.
    QJsonObject profile(const QString& player, const QString& game = {});
    void setProfile(const QString& player, const QJsonObject& record, const QString& game = {});
    /// Puts a score in hundredths on a day's board; 1000000 or more wins the day.
    void addDailyScore(const QString& player, const QString& name, qint64 score, int daysAgo = 0);
    /// The body of the answer to a GET that is neither logged nor failed.
    QByteArray get(const QString& target);
    /// The one-time code texted last.
    QString lastCode() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
