#pragma once

#include <QString>

/// One measurement. Each runs in a process of its own, so that memory and warm caches do not carry over:
///
///     const Bench logic("runner logic", Bench::Headless, [] { Bench::atMost("a frame", ms, 0.2, "ms"); });
class Bench {
public:
    enum Screen { Headless, OnDisplay };

    Bench(const char* name, Screen screen, void (*measure)());

    // Rows of the table.
    static void atMost(const QString& figure, double value, double target, const QString& unit);
    static void atLeast(const QString& figure, double value, double target, const QString& unit);
    static void report(const QString& figure, double value, const QString& unit);

    /// Milliseconds since this process was launched.
    static double sinceLaunch();
    static double residentMB();
    static double peakResidentMB();

    static int main(int argc, char** argv);

private:
    const char* name_;
    Screen screen_;
    void (*measure_)();
};
