/*
 * Chooses the form of the result popup from the task's score and kind, fills it, shows it and logs
 * the visit. All forms share the one feedback page, so its text and type are set before it is
 * shown.
 */
#include "core/flow/result_popup.h"

#include "backend/analytics/analytic_manager.h"
#include "core/shell/ui_manager.h"
#include "events/result/task_result_page.h"
#include "events/store/celebrity_data.h"
#include "platform/pref_store.h"

namespace {

using Analytics = CAnalyticManager;
using Popup = activityFeedbackScript;

void open(Popup::ResultType type, const std::optional<QString>& rewardText, Analytics::pageIds visit) {
    auto* popup = UIManager::S_UIManager->GetPagebyID<Popup>(UIPage::FEEDBACK_PAGE);
    if (!popup)
        return;
    // The pool result passes no text, so the popup keeps the one it had.
    if (rewardText)
        popup->rewardtext = *rewardText;
    popup->activateFeedback(type);
    UIManager::S_UIManager->ShowPage(UIPage::FEEDBACK_PAGE);
    Analytics::ScreenVisit(visit, Analytics::INGAME_LOADING_PAGE);
}

} // namespace

void ResultPopup::show(const CTask* task, const QString& rewardText) {
    // A positive score marks a game task. Zero leaves check-in or QR, and a negative score matches
    // no branch.
    if (!task || task->taskScore > 0) {
        open(Popup::gameOverType, rewardText, Analytics::FEEDBACK_GAME_PAGE);
    } else if (task->taskScore == 0 && task->isCheckin()) {
        // CGameFSM::Init sets this flag back to 0 at start-up.
        PrefStore::SetInt("PopupFeedbackForMap", 1);
        open(Popup::checkInType, rewardText, Analytics::FEEDBACK_LOCATION_PAGE);
    } else if (task->taskScore == 0 && task->isQR()) {
        open(Popup::qrType, rewardText, Analytics::FEEDBACK_QR_PAGE);
    }
}

void ResultPopup::showPoolResult() {
    open(Popup::PoolgameOverType, std::nullopt, Analytics::FEEDBACK_GAME_PAGE);
}
