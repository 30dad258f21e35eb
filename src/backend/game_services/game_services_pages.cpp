/*
 * Button handlers of the two game-services pages: one quits the app outside the editor, the other
 * hands over to PlayServicesChecker.
 */
#include "backend/game_services/game_services_pages.h"

#include "backend/device/play_services_checker.h"
#include "platform/device.h"

void CGooglePlayPage::handleAuthenticate() {
    if (!Device::get().info().isEditor)
        Device::get().quit();
}

void CGoogleProfilePrivatePage::OnPlayServicesLaunchClick() {
    PlayServicesChecker::OpenPlayServices();
}

#include "moc_game_services_pages.cpp"
