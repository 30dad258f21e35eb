/*
 * Takes a journey from the lobby to the event hub and reads the player's stored event records.
 * openEvents() goes through the sign-up and the choice of a celebrity only if the app asks for
 * them, so it serves new and returning players alike. It waits for the loading cover to go before
 * it reads the state.
 */
#include "support/event_journey.h"

#include <QJsonArray>

void EventJourney::reachHub(const QStringList& options) {
    reachLobby(options.contains("--location") ? options : options + QStringList{"--location", "granted"});
    openEvents();
}

void EventJourney::openEvents() {
    const auto arrive = [this] {
        waitUntil([] { return !showing("INGAME_LOADING_PAGE"); }, "the loading cover to go");
        return state();
    };
    tap("GetUserProfile");
    if (arrive() == "SIGN_UP_STATE") {
        signUp();
        waitUntil([] { return state() != "SIGN_UP_STATE"; }, "the end of the sign-up");
    }
    if (arrive() == "MAIN") {
        waitForPage("FAVOURITE_CELEBRITY_PAGE");
        tap("OnFollowClick");
        waitForState("CELEBRITY_WELCOME_VIDEO_STATE");
        arrive();
        // The clip plays in real time, and on a busy machine may be over already.
        driver().execute("skip");
    }
    waitForPage("CELEBRITY_ACTIVITY_PAGE");
}

void EventJourney::signUp(const QString& name) {
    waitForPage("SignUp_PAGE");
    run("type m_playername " + name);
    run("choose m_Agedropdown 25");
    run("choose m_Genderdropdown Female");
    tap("OnNextClick");
}

QJsonArray EventJourney::storedRecords() {
    return services().profile(player).value("m_celebrityData").toArray();
}

int EventJourney::storedScore() {
    // Gives 0 if no record is stored: first() of an empty QJsonArray is undefined, and toInt()
    // then falls back to 0.
    return storedRecords().first().toObject().value("score").toInt();
}
