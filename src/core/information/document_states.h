/*
 * Gives the help and legal screens one shared state class; the two differ only in the state key
 * and page id that they pass to its constructor.
 */
#pragma once

#include "core/fsm/game_state.h"
#include "core/shell/ui_page.h"

class DocumentState : public CGameState {
    Q_OBJECT
    QML_ANONYMOUS

public:
    DocumentState(StateEvents key, UIPage::EUIPageId page) : CGameState(key), page_(page) {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void OnBackKey() override;

private:
    /* The page that entry shows and exit hides. */
    UIPage::EUIPageId page_;
};

class CHelpState : public DocumentState {
    Q_OBJECT
    QML_ELEMENT

public:
    CHelpState() : DocumentState(HELP_STATE, UIPage::HELP_PAGE) {}
};

class CLegalState : public DocumentState {
    Q_OBJECT
    QML_ELEMENT

public:
    CLegalState() : DocumentState(LEGAL_STATE, UIPage::INFORMATION_LEGAL_PAGE) {}
};
