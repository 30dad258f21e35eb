/*
 * Checks that the app can still be brought to the lobby or the hub once the network works again.
 * checkWayHome() heals the services and leaves the search to findWayHome(), which operates one
 * control or the back key per move until isHome() or leadsOutOfTheApp() holds. A phone that was
 * asked to quit ends the check early and without an error, while a search that runs out of moves
 * makes it throw with the driver's last look at the app.
 */
#include "monkey/monkey.h"

#include "core/dialogs/no_internet_page.h"
#include "core/shell/ui_manager.h"
#include "runner/control/runner_scene_manager.h"

#include <QJsonDocument>

namespace {

constexpr int mostMoves = 300;

bool leadsOutOfTheApp() {
    const auto* dialog = UIManager::S_UIManager->GetPagebyID<CNoInternetPage>(UIPage::NO_INTERNET_PAGE);
    // The page object can be there while its page is not active, so the attempt limit counts only
    // together with Active.
    return Driver::pages().contains("FORCE_UPDATE_PAGE") || (dialog->Active && dialog->atAttemptLimit());
}

} // namespace

std::optional<UIPage::EUIPageId> Monkey::pageOf(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (const auto* page = qobject_cast<const UIPage*>(item))
            return page->m_PageId;
    }
    return std::nullopt;
}

// findWayHome() passes over these controls, since quitting proves no way home. The page is
// compared as well as the name, so a control with the same name on another page can still be
// tried.
bool Monkey::quits(const ControlWidget* control) {
    return (control->objectName() == "OnYesClick" && pageOf(control) == UIPage::EXIT_PAGE) ||
           (control->objectName() == "OnoKClick" && pageOf(control) == UIPage::NO_INTERNET_PAGE);
}

void Monkey::checkWayHome() {
    if (driver_->phone().quitRequested())
        return;
    trail_.append("the network is well again; looking for the way home");
    healServices();
    if (leadsOutOfTheApp() || findWayHome())
        return;
    throw std::runtime_error("no way to the lobby or the hub from " +
                             QJsonDocument(driver_->look()).toJson(QJsonDocument::Compact).toStdString());
}

/// At the lobby or the hub with nothing over it, and with its clock running.
bool Monkey::isHome() {
    const QString state = Driver::state();
    if (state != "MAIN_MENU" && state != "CELEBRITY_ACTIVITY")
        return false;
    const auto isProof = [&](const ControlWidget* control) {
        return control->interactable() &&
               (state == "MAIN_MENU" ? control->objectName() == "Playclick"
                                     : pageOf(control) == UIPage::CELEBRITY_ACTIVITY_PAGE);
    };
    return Time::timeScale() > 0 && std::ranges::any_of(driver_->controls(), isProof);
}

/// Tries on each screen whatever it has tried least there, as a patient user would.
bool Monkey::findWayHome() {
    QHash<QString, int> tried;
    for (int move = 0; move < mostMoves; ++move) {
        wait(move < 40 ? 20 : 70);
        if (driver_->phone().quitRequested())
            return false;
        if (isHome() || leadsOutOfTheApp())
            return true;

        const QString screen = Driver::state() + Driver::pages().join(' ');
        ControlWidget* best = nullptr;
        // The back key competes with the controls: its tries are counted under the screen alone,
        // and its place is the one to beat. As long as below(8) stays under 8, it only breaks
        // ties: something untried gets at most 7, something tried once at least 8.
        int least = tried.value(screen) * 8 + below(8);
        for (ControlWidget* control : driver_->controls()) {
            const int place = tried.value(screen + control->objectName()) * 8 + below(8);
            if (control->interactable() && !quits(control) && place < least) {
                best = control;
                least = place;
            }
        }
        ++tried[best ? screen + best->objectName() : screen];
        if (best)
            operate(best, true);
        else
            command("back");
        // A run ends soonest at full speed and in the thick of the traffic.
        if (Runner_SceneManager::get->gameStarted() && !SharedRunState::playerCollided) {
            driver_->execute("hold on");
            driver_->execute(Runner_SceneManager::get->playerRef.position.x() > 0 ? "tilt -0.05"
                                                                                  : "tilt 0.05");
            wait(120);
        }
    }
    return false;
}
