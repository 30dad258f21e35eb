#pragma once

#include <QSize>
#include <QString>

/// How the simulated phone is set up at launch.
struct PhoneOptions {
    enum class Location { Granted, Ask, Off };
    enum class Tier { Automatic, High, Middle, Low };

    QString dataFolder;
    QString sim = "40445";
    double latitude = 19.0760;
    double longitude = 72.8777;
    Location location = Location::Ask;
    Tier tier = Tier::Automatic;
    QString appVersion = "1.0";
    QSize screen{540, 960};
    bool editor = false;
    bool playServices = true;
};
