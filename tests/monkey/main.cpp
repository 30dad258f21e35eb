/*
 * Plays one layout with each seed of a range, prints a line per seed and then how often each page
 * was seen. Trouble reaches survives() in two ways: as an exception from play(), or as text that
 * the message handler leaves in the shared warning. A crash ends the process, but the trail of the
 * monkey in play is printed first.
 */
#include "engine/log.h"
#include "monkey/monkey.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>

/// There only in a sanitized build.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*)()); // NOLINT(*-reserved-identifier)

namespace {

const Monkey* playing = nullptr;
QString warning;

void printTrail() {
    // Emptying the pointer first means the trail is printed once, even when a warning is followed
    // by a crash.
    if (const Monkey* monkey = std::exchange(playing, nullptr))
        std::fprintf(stderr, "%s\n", qUtf8Printable(monkey->trail()));
}

void watchForTrouble() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        printTrail();
        std::fprintf(stderr, "warning: %s\n", qUtf8Printable(text));
        warning = text;
    });
    const auto onCrash = [](int number) {
        // With the default action back in place, raise() ends the process instead of coming here
        // again.
        std::signal(number, SIG_DFL);
        printTrail();
        std::raise(number);
    };
    std::signal(SIGABRT, onCrash);
    // The weak symbol is null in a build without sanitizers. With them, SIGSEGV is left to their
    // own handler, which reports and then calls printTrail.
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(printTrail);
    else
        std::signal(SIGSEGV, onCrash);
}

bool survives(const QString& layout, unsigned seed, int actions, QMap<QString, int>& pagesSeen) {
    QString problem;
    int made = 0;
    {
        Monkey monkey(layout, seed);
        playing = &monkey;
        try {
            monkey.play(actions);
        } catch (const std::runtime_error& error) {
            printTrail();
            problem = error.what();
        }
        playing = nullptr;
        made = monkey.actions();
        for (const auto [page, times] : monkey.pagesSeen().asKeyValueRange())
            pagesSeen[page] += times;
    }
    // Read only after the block has destroyed the monkey, so a warning during its teardown fails
    // the seed as well.
    problem += std::exchange(warning, {});
    std::printf("%s seed %u: %d actions, %s\n", qUtf8Printable(layout), seed, made,
                problem.isEmpty() ? "ok" : qUtf8Printable("FAILED: " + problem));
    std::fflush(stdout);
    return problem.isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::puts("Usage: marlox-monkey current|code|older FIRST_SEED LAST_SEED ACTIONS_PER_SEED");
        return 2;
    }
    const QStringList arguments(argv + 1, argv + argc);
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    App::prepareProcess(false);
    const QGuiApplication application(argc, argv);
    Log::redirect([](const QString&) {});
    watchForTrouble();

    bool good = true;
    QMap<QString, int> pagesSeen;
    // Both ends are included: 5 and 7 play three seeds. A failed seed does not stop the rest.
    for (unsigned seed = arguments[1].toUInt(); seed <= arguments[2].toUInt(); ++seed)
        good &= survives(arguments[0], seed, arguments[3].toInt(), pagesSeen);
    for (const auto [page, times] : pagesSeen.asKeyValueRange())
        std::printf("%8d %s\n", times, qUtf8Printable(page));
    return good ? 0 : 1;
}
