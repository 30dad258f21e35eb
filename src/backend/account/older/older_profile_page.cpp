#include "backend/account/older/older_profile_page.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"
#include "platform/pref_store.h"

void CProfilePage::Init() {
    ExitCodePage::Init();
    refresh();
}

void CProfilePage::OnGameUpdate(float dt) {
    ExitCodePage::OnGameUpdate(dt);
    refresh();
}

void CProfilePage::refresh() const {
    // Until the older edit page has been used there is only the name given at sign-up.
    m_playername->setText(PrefStore::GetString("player_name", PrefStore::GetString("playername")));
    const QString avatar = m_GameFSM->GetProfilePicForID(PrefStore::GetInt("player_ID"));
    if (avatar != m_pic->source())
        m_pic->setSource(avatar);
}

void CProfilePage::OnBackClick() {
    m_UIManager->HidePage(PROFILE_PAGE);
    // In its own state nothing lies beneath the page.
    if (m_GameFSM->currentKey() == CGameState::PLAYER_PROFILE_STATE)
        m_GameFSM->ChangeToCelebrityActivity();
}

#include "moc_older_profile_page.cpp"
