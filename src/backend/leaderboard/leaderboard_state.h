#pragma once

#include "backend/account/account_states.h"

class CLeaderboardUIPage;

class CLeaderboardState : public TabState {
    Q_OBJECT
    QML_ELEMENT

public:
    enum failureTypes { None, SignInRequired, LeaderboardFailure };

    CLeaderboardState() : TabState(LEADERBOARD_STATE) {}
    static CLeaderboardState& get();

    void OnEnter() override;
    void OnExit() override;

    /// Loads that row's picture, then those of the other rows one at a time; a failure ends the chain.
    Routine GetProfileIcon(int index);
    void getAllElementIcon();
    Routine clearLeaderboard(std::function<void()> callback);

    failureTypes curFailureType = None;

private:
    CLeaderboardUIPage* board() const;
};

class CGooglePrivateProfileState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CGooglePrivateProfileState() : CGameState(GOOGLE_PRIVATE_PROFILE_STATE) {}
};
