#pragma once

#include <QString>

struct CTask;

/// Fills and shows the task result popup.
namespace ResultPopup {

/// In the form for the task's kind; no task means a practice game. A task of no kind shows nothing.
void show(const CTask* task, const QString& rewardText);
void showPoolResult();

} // namespace ResultPopup
