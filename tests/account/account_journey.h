#pragma once

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"
#include "support/event_journey.h"

/// Opens the events straight from the splash screen, as a registered user.
class AccountJourney : public EventJourney {
protected:
    static CGameFSM& fsm() { return *CGameFSM::S_FSM; }
    template <class Page>
    static Page& page(UIPage::EUIPageId key) {
        return *UIManager::S_UIManager->GetPagebyID<Page>(key);
    }

    void openSignUp(const QStringList& options = {}) {
        openEvents(options, false);
        waitForPage("SignUp_PAGE");
    }

    /// As Asha, 24, who signed up earlier.
    void openHub(const QStringList& options = {}) {
        services().setProfile(player, {{"Name", "Asha"}, {"Age", "24"}, {"Gender", 2}, {"FavID", "2"}});
        openEvents(options, true);
        waitForState("CELEBRITY_ACTIVITY");
        rest();
    }

    /// Until the clips and what follows them are over.
    void rest() { step(45); }
    /// "back" is the back key; any other word a control.
    void press(const QString& presses) {
        for (const QString& name : presses.split(' ', Qt::SkipEmptyParts)) {
            if (name == "back")
                back();
            else
                tap(name);
            rest();
        }
    }

private:
    void openEvents(const QStringList& options, bool signedUp) {
        launch(QStringList{"--location", "granted"} + options);
        PrefStore::SetString("PlayerID", player);
        if (signedUp) {
            PrefStore::SetInt("firsttimelogin", 1);
            PrefStore::SetString("playername", "Asha");
        }
        fsm().TransitionTo(CGameState::GOOGLE_PRIVATE_PROFILE_STATE);
        UIManager::S_UIManager->HidePage(UIPage::LOADING_PAGE);
        fsm().GetUserProfile();
    }
};
