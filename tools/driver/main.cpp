/*
 * Answers each command line from standard input with one line of JSON, until the input ends or an
 * answer contains "quit".
 */
#include "app/program.h"
#include "driver/driver.h"

#include <QJsonDocument>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

int converse(Driver& driver, FILE* answers) {
    for (std::string line; std::getline(std::cin, line);) {
        QJsonObject answer = driver.execute(QString::fromStdString(line).remove('\r'));
        // The verdict comes first, for people who read along.
        const QByteArray verdict = answer.take("ok").toBool() ? "{\"ok\":true" : "{\"ok\":false";
        // Dropping the opening brace lets the rest follow the verdict. An empty answer leaves just
        // "}", hence no comma.
        const QByteArray details = QJsonDocument(answer).toJson(QJsonDocument::Compact).mid(1);
        std::fprintf(answers, "%s%s%s\n", verdict.constData(), answer.isEmpty() ? "" : ",",
                     details.constData());
        // Without the flush, a caller waiting on a pipe might not see the answer.
        std::fflush(answers);
        if (answer.contains("quit"))
            break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments(argv + 1, argv + argc);
    const bool render = arguments.removeAll("--render") > 0;
    return runProgram("marlox-drive", arguments, render, [render](const Settings& settings) {
        // Only answers go to standard output, whatever a library prints.
        FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Driver driver(settings, render);
        return converse(driver, answers);
    });
}
