/*
 * Runs each registered measurement in a process of its own and prints the results as one table.
 * Bench constructors fill a list before main() starts; the parent walks it and launches its own
 * executable again with "--child", an index and the launch time. The child finds the same Bench at
 * that index, sets up the app's process and calls the measuring function, whose rows go to the
 * output it shares with the parent.
 */
#include "bench.h"

#include "app/app.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>

namespace {

// A local static is made on first use, so Bench objects in other files can register before this
// file's globals are initialised.
QList<const Bench*>& all() {
    static QList<const Bench*> benches;
    return benches;
}

double launchedAt = 0;

// The child subtracts the parent's reading from its own, which works because Linux counts the
// steady clock from one origin for all processes.
double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString amount(double value, const QString& unit) {
    return (value < 1000 ? QString::number(value, 'g', 3) : QString::number(value, 'f', 0)) + ' ' + unit;
}

void row(const QString& figure, const QString& measured, const QString& target, const char* verdict) {
    std::printf("%-64s %16s  %-22s %s\n", qUtf8Printable(figure), qUtf8Printable(measured),
                qUtf8Printable(target), verdict);
    // Without the flush, a header still buffered in the parent could come out after the child's
    // rows.
    std::fflush(stdout);
}

double statusMB(const QByteArray& key) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    // The number follows its key: "VmRSS: 20480 kB" gives 20480 / 1024 = 20 MB.
    return words.value(words.indexOf(key) + 1).toDouble() / 1024;
}

} // namespace

Bench::Bench(const char* name, Screen screen, void (*measure)())
    : name_(name), screen_(screen), measure_(measure) {
    all().append(this);
}

void Bench::atMost(const QString& figure, double value, double target, const QString& unit) {
    row(figure, amount(value, unit), "at most " + amount(target, unit), value <= target ? "met" : "MISSED");
}

void Bench::atLeast(const QString& figure, double value, double target, const QString& unit) {
    row(figure, amount(value, unit), "at least " + amount(target, unit), value >= target ? "met" : "MISSED");
}

void Bench::report(const QString& figure, double value, const QString& unit) {
    row(figure, amount(value, unit), {}, "");
}

double Bench::sinceLaunch() {
    return nowMs() - launchedAt;
}

double Bench::residentMB() {
    return statusMB("VmRSS:");
}

double Bench::peakResidentMB() {
    return statusMB("VmHWM:");
}

int Bench::main(int argc, char** argv) {
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) == "--child") {
        const Bench& bench = *all().at(arguments.value(1).toInt());
        launchedAt = arguments.value(2).toDouble();
        App::prepareProcess(bench.screen_ == OnDisplay);
        const QGuiApplication application(argc, argv);
        bench.measure_();
        return 0;
    }

    const QCoreApplication application(argc, argv);
    int status = 0;
    row("figure", "measured", "target", "");
    for (qsizetype i = 0; i < all().size(); ++i) {
        // Without an argument the filter is empty, and every name contains the empty string, so
        // all benches run.
        if (!QString(all()[i]->name_).contains(arguments.value(0)))
            continue;
        // Fixed notation keeps the microseconds; the default six digits would round a long uptime
        // by whole seconds or more.
        const QStringList child{"--child", QString::number(i), QString::number(nowMs(), 'f', 3)};
        if (QProcess::execute(QCoreApplication::applicationFilePath(), child) != 0) {
            row(all()[i]->name_, {}, {}, "FAILED");
            status = 1;
        }
    }
    return status;
}

int main(int argc, char** argv) {
    return Bench::main(argc, argv);
}
