#pragma once

#include "core/fsm/game_state.h"
#include "events/favourite/celebrity_card.h"

/// Lays the programme's celebrities onto its cards; the one picked becomes the user's favourite.
class CFavouriteCelebrityUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(CCelebrityInfo, Celblist)

public:
    Q_INVOKABLE void OnCelebritySelected();

    void Init() override;
    void ExitAnimationOver() override;

private:
    void Make_element();
};

/// The favourite picker's screen.
class CMain : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CMain() : CGameState(MAIN) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};
