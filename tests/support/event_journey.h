#pragma once

#include "support/journey.h"

/// A journey into the celebrity events, on the demonstration programme.
class EventJourney : public Journey {
protected:
    /// The id under which `reachLobby` registers.
    static constexpr const char* player = "9876543210";

    /// Launches the app with location granted, and goes through the lobby to the hub. The first time that
    /// includes the sign-up, the favourite picker and the welcome video.
    void reachHub(const QStringList& options = {});
    /// From the lobby to the hub, through whichever of those screens come up.
    void openEvents();
    /// Fills in the sign-up page, whose city has come from the device, and sends it.
    void signUp(const QString& name = "Asha");

    /// The follower records in the profile that the service holds.
    QJsonArray storedRecords();
    /// The score of the first of them.
    int storedScore();
};
