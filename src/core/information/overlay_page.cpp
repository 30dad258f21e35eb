/*
 * Closes a page that lies over another screen, through its exit clip or, for the terms page, at
 * once.
 */
#include "core/information/overlay_page.h"

#include "core/shell/ui_manager.h"
#include "engine/input.h"

void OverlayPage::Init() {
    UIPage::Init();
    once = false;
}

void OverlayPage::OnBackClick() {
    // Only the first press after Init starts the clip; later ones find the flag already set.
    if (!std::exchange(once, true))
        PlayExitAnimation();
}

void OverlayPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    if (Input::backPressed() && m_UIManager->backKeyHolder() == this)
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
