#pragma once

#include "platform/phone/phone_options.h"

#include <QStringList>

#include <optional>

/// The options of the command line and of the settings file.
struct Settings {
    enum class Layout { Current, Code, Older };
    enum class PlayMode { Touch, Legacy };

    // Base addresses of the three services, without a closing slash.
    QString promo;
    QString profile;
    QString score;

    PhoneOptions phone;
    Layout layout = Layout::Current;
    PlayMode playMode = PlayMode::Touch;
    QString lastWinnerDay = "14012020";
    std::optional<quint64> seed;

    QString storeAddress = "https://store.example";
    QString storePage = "https://store.example/store/apps/details?id=com.marlox.racing";
    QString videoLink = "qrc:/assets/videos/tournament.webm";
    QString streamLink = "qrc:/assets/videos/instruction.webm";

    bool help = false;

    /// Throws std::runtime_error with one line that says what is wrong.
    static Settings parse(const QStringList& arguments);
    static QString describeOptions();

    /// Those of the running app.
    static const Settings& current();
    static void setCurrent(const Settings& settings);
};

/// Reads "LAT,LON" in degrees; false when it is not that.
bool readPosition(const QString& text, double& latitude, double& longitude);
