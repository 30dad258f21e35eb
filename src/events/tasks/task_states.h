#pragma once

#include "core/fsm/game_state.h"
#include "core/shell/ui_page.h"

/// The state of a task list.
class TaskListState : public CGameState {
    Q_OBJECT
    QML_ANONYMOUS

public:
    TaskListState(StateEvents key, UIPage::EUIPageId list) : CGameState(key), list_(list) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;

private:
    UIPage::EUIPageId list_;
};

class CQRListState : public TaskListState {
    Q_OBJECT
    QML_ELEMENT

public:
    CQRListState() : TaskListState(QR_LIST_STATE, UIPage::QR_LIST_PAGE) {}
};

class CMapListState : public TaskListState {
    Q_OBJECT
    QML_ELEMENT

public:
    CMapListState() : TaskListState(MAP_LIST_STATE, UIPage::MAP_LIST_PAGE) {}
};

/// The map scene is open.
class CMapActivity : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CMapActivity() : CGameState(CELEBRITY_MAP_ACTIVITY) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};

class CGameSelectionState : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CGameSelectionState() : CGameState(GAME_SELECTION_STATE) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;
};

/// A game scene is open, and answers the back key itself.
class CGameActivity : public CGameState {
    Q_OBJECT
    QML_ELEMENT

public:
    CGameActivity() : CGameState(CELEBRITY_GAME_ACTIVITY) {}
};

/// Whether a page lies over the task lists that the back key is not to reach through.
bool taskListIsCovered();
