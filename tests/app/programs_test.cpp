/*
 * Starts the built programs as separate processes and judges them by exit status, output and error
 * lines; the settings are parsed within the test itself. Each test has a temporary data folder,
 * which start() passes ahead of the test's own options.
 */
#include "app/settings.h"
#include "platform/data_folder.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace testing;

namespace {

struct Programs : Test {
    // The status is the exit code, or -1 after a crash, so a crash can't pass for an orderly
    // refusal. Empty lines are left out of both lists.
    struct Outcome {
        int status;
        QStringList output;
        QStringList errors;
    };

    Outcome start(const QString& program, const QStringList& options, const QByteArray& input = {}) const {
        QProcess process;
        // The programs are expected in the same folder as the test program.
        process.start(QCoreApplication::applicationDirPath() + '/' + program,
                      QStringList{"--data", data.path()} + options);
        process.write(input);
        // Closing the channel gives the program an end of input, without which one that reads to
        // the end would go on waiting.
        process.closeWriteChannel();
        process.waitForFinished();
        const auto lines = [](const QString& text) { return text.split('\n', Qt::SkipEmptyParts); };
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                lines(process.readAllStandardOutput()), lines(process.readAllStandardError())};
    }

    QTemporaryDir data;
};

} // namespace

TEST_F(Programs, BadInputEndsWithOneLineThatNamesIt) {
    for (const QStringList& options : QList<QStringList>{{"--turbo"},
                                                         {"--seed"},
                                                         {"--seed", "many"},
                                                         {"--position", "91,0"},
                                                         {"--tier", "ultra"},
                                                         {"--last-winner-day", "31022020"},
                                                         {"--promo", "http://promo.example"},
                                                         {"--settings", "/no/such/file"},
                                                         {"--data", "/dev/null/folder"}}) {
        const Outcome outcome = start("marlox", options);
        EXPECT_GT(outcome.status, 0);
        // Exactly one line is allowed, and it must name the last item: the option itself if it is
        // unknown or lacks a value, otherwise the value.
        EXPECT_THAT(outcome.errors, ElementsAre(HasText(options.last())));
    }
}

TEST_F(Programs, TheCommandLineWinsOverTheSettingsFile) {
    DataFolder(data.path()).write("settings", R"({"sim": "23415", "seed": 7, "editor": true})");
    // The option stands before the file on the command line and still wins, so the order plays no
    // part. The seed and the editor flag appear in the file alone and are taken from there.
    const Settings settings = Settings::parse({"--sim", "", "--settings", data.filePath("settings")});
    EXPECT_EQ(settings.phone.sim, "");
    EXPECT_EQ(settings.seed, 7U);
    EXPECT_TRUE(settings.phone.editor);
}

TEST_F(Programs, TheDriverAnswersEachLineAndEndsWhenTheAppQuits) {
    const QString shot = data.filePath("shot.png");
    // Seven lines go in and six answers come out: the failed tap is answered and the run goes on,
    // while the last look comes after the quit and gets no answer.
    const Outcome outcome = start("marlox-drive", {},
                                  "step 60\nlook\ntap Nothing\nshot " + shot.toUtf8() +
                                      "\nshow EXIT_PAGE\ntap OnYesClick\nlook\n");
    EXPECT_EQ(outcome.status, 0);
    const QString done = R"({"ok":true})";
    EXPECT_THAT(outcome.output,
                ElementsAre(done, HasText(R"("state":"SPLASHSCREEN_STATE")"),
                            HasText(R"({"ok":false,"error":)"), done, done, R"({"ok":true,"quit":true})"));
    const QImage picture(shot);
    EXPECT_EQ(picture.size(), QSize(540, 960));
    // Two points in the same column must differ in colour, which rules out a picture of one flat
    // colour.
    EXPECT_NE(picture.pixel(270, 20), picture.pixel(270, 460));
}
