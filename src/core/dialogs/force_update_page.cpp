/*
 * Init logs one analytics event and OK logs another before opening the store page. OK never hides
 * the page, so the dialog is still up when the player returns from the store.
 */
#include "core/dialogs/force_update_page.h"

#include "app/settings.h"
#include "backend/analytics/analytic_manager.h"
#include "core/fsm/game_fsm.h"
#include "engine/input.h"
#include "platform/device.h"

void CForceUpdatePage::Init() {
    CAnalyticManager::AddEvent("Event_Racing_Force_Update_Display");
}

void CForceUpdatePage::OnOkClick() {
    m_GameFSM->PlayButtonSound();
    CAnalyticManager::AddEvent("Event_Racing_Force_Update_Click");
    Device::get().openLink(Settings::current().storePage);
}

void CForceUpdatePage::ForDeviceback() {
    if (Input::backPressed())
        OnOkClick();
}

#include "moc_force_update_page.cpp"
