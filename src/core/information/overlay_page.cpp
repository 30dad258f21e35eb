#include "core/information/overlay_page.h"

#include "core/hud/hud_page.h"
#include "core/shell/ui_manager.h"
#include "engine/input.h"

bool OverlayPage::holdsBackKey() {
    const auto isOpenOverlay = [](const UIPage* page) {
        return page->Active && qobject_cast<const OverlayPage*>(page);
    };
    return std::ranges::any_of(UIManager::S_UIManager->m_lstOfPages, isOpenOverlay) ||
           CMainHUDUIPage::get().m_InformationObject->isVisible();
}

void OverlayPage::Init() {
    UIPage::Init();
    once = false;
}

void OverlayPage::OnBackClick() {
    if (!std::exchange(once, true))
        PlayExitAnimation();
}

void OverlayPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    if (Input::backPressed())
        OnBackClick();
}

void OverlayPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    m_UIManager->HidePage(m_PageId);
}

void CInformationTermsandcondPage::OnBackClick() {
    m_UIManager->HidePage(m_PageId);
}

#include "moc_overlay_page.cpp"
