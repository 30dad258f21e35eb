#pragma once

#include "core/shell/ui_page.h"
#include "driver/driver.h"
#include "support/test_services.h"

#include <QTemporaryDir>

#include <random>

/// Uses the app at random, on a phone and a network that misbehave at random. The seed decides everything.
class Monkey {
public:
    Monkey(const QString& layout, unsigned seed);

    /// Goes on until it has made that many actions. Throws std::runtime_error at a dead end.
    void play(int actions);

    /// Waiting is no action.
    int actions() const { return actions_; }
    /// The options of the launch, and the last things done.
    QString trail() const;
    /// How often it acted in each state, and with each page on the screen.
    const QMap<QString, int>& pagesSeen() const { return pagesSeen_; }

private:
    int below(qsizetype limit) { return int(chance_() % size_t(limit)); }
    bool oneIn(int times) { return below(times) == 0; }
    QString anyOf(const QStringList& choices) { return choices[below(choices.size())]; }

    void launch();
    void note(const QString& action);
    /// A command of the driver. It may have nothing to act on.
    void command(const QString& line);
    void wait(int frames);

    void act();
    /// The lowest that a finger can reach is tapped; none leaves the control alone this time.
    std::optional<int> rank(const ControlWidget* control);
    void tapAnything();
    bool operate(ControlWidget* control, bool sensibly);
    QString textFor(const QString& field, bool sensibly);
    void changeDevice();
    void confirmTask();
    void changeServices();
    void warpReply();
    void healServices();

    // way_home.cpp
    void checkWayHome();
    bool findWayHome();
    bool isHome();
    static std::optional<UIPage::EUIPageId> pageOf(const QQuickItem* item);
    static bool quits(const ControlWidget* control);

    std::mt19937 chance_;
    QStringList options_;
    /// One action in this many changes what the services do.
    int calm_;
    QTemporaryDir data_;
    TestServices services_;
    std::unique_ptr<Driver> driver_;
    int actions_ = 0;
    QStringList trail_;
    QHash<QString, int> taps_;
    QMap<QString, int> pagesSeen_;
};
