/*
 * Finds the pages below it once, in Awake, and passes show, hide, start, stop and frame calls on
 * to them. Lookups by key search that list, so they find nothing before Awake. Each page's Active
 * flag decides whether a show or hide request has an effect and whether the page is advanced.
 */
#include "core/shell/ui_manager.h"

#include "core/shell/enum_name.h"
#include "engine/log.h"
#include "engine/scene_object.h"

UIManager::UIManager() {
    S_UIManager = this;
}

UIManager::~UIManager() {
    S_UIManager = nullptr;
}

void UIManager::Awake() {
    m_lstOfPages = findInScene<UIPage>(this);
}

UIPage* UIManager::GetPagebyID(UIPage::EUIPageId id) const {
    const auto found = std::ranges::find(m_lstOfPages, id, &UIPage::m_PageId);
    return found == m_lstOfPages.end() ? nullptr : *found;
}

bool UIManager::isShowingPage(UIPage::EUIPageId id) const {
    const UIPage* page = GetPagebyID(id);
    return page && page->Active;
}

bool UIManager::isShowingAny(std::initializer_list<UIPage::EUIPageId> ids) const {
    return std::ranges::any_of(ids, [this](UIPage::EUIPageId id) { return isShowingPage(id); });
}

UIPage* UIManager::backKeyHolder() const {
    // The list is in drawing order, except where a page has been restacked among its siblings.
    const auto drawnAbove = [this](const UIPage* page, const UIPage* other) {
        // Pages under different parents compare by their place in the list. Siblings compare by
        // their current child order, so one moved to the end of its parent's children beats a
        // sibling that is later in the list.
        if (page->parentItem() != other->parentItem())
            return m_lstOfPages.indexOf(page) > m_lstOfPages.indexOf(other);
        const QList<QQuickItem*> siblings = page->parentItem()->childItems();
        return siblings.indexOf(page) > siblings.indexOf(other);
    };
    UIPage* holder = nullptr;
    for (UIPage* page : m_lstOfPages) {
        if (page->holdsBackKey() && (!holder || drawnAbove(page, holder)))
            holder = page;
    }
    return holder;
}

void UIManager::ShowPage(UIPage::EUIPageId id) {
    Log::line("show a_pageid " + enumName(id));
    // A page already showing is left alone; showing it again would repeat Init and restart its
    // entry clip.
    if (UIPage* page = GetPagebyID(id); page && !page->Active)
        page->ShowPage();
}

void UIManager::HidePage(UIPage::EUIPageId id) {
    Log::line("HIDE a_pageid " + enumName(id));
    if (UIPage* page = GetPagebyID(id); page && page->Active)
        page->HidePage();
}

void UIManager::ShowPage(UIPage::EUIPageId id, const UIPage::OnDownloadCompleteCallBack& callBack) {
    ShowPage(id);
    // The callback is also passed on when the page was already showing and nothing changed.
    notify(id, callBack);
}

void UIManager::HidePage(UIPage::EUIPageId id, const UIPage::OnDownloadCompleteCallBack& callBack) {
    HidePage(id);
    notify(id, callBack);
}

void UIManager::notify(UIPage::EUIPageId id, const UIPage::OnDownloadCompleteCallBack& callBack) const {
    if (UIPage* page = GetPagebyID(id)) {
        // The callback stays on the page and replaces the previous one, so a later
        // DownloadingComplete calls it again.
        page->callBack = callBack;
        page->DownloadingComplete();
    }
}

void UIManager::TogglePage(UIPage::EUIPageId id) {
    if (isShowingPage(id))
        HidePage(id);
    else
        ShowPage(id);
}

void UIManager::HideAllpages() {
    for (UIPage* page : std::as_const(m_lstOfPages)) {
        // Calls the page directly, without the Active test, so DeInit also runs on pages that are
        // already hidden.
        if (page->m_PageId != UIPage::PAUSE_PAGE)
            page->HidePage();
    }
}

void UIManager::OnStart() {
    // Hidden pages are started too. ShowPage does not start a page, and an unstarted one would
    // ignore GameUpdate, so its clips would never end.
    for (UIPage* page : std::as_const(m_lstOfPages))
        page->DoStart();
}

void UIManager::OnStop() {
    for (UIPage* page : std::as_const(m_lstOfPages))
        page->DoStop();
}

void UIManager::OnGameUpdate(float dt) {
    for (UIPage* page : std::as_const(m_lstOfPages)) {
        if (page->Active)
            page->GameUpdate(dt);
    }
}

void UIManager::OnFixGameUpdate(float dt) {
    for (UIPage* page : std::as_const(m_lstOfPages)) {
        if (page->Active)
            page->FixGameUpdate(dt);
    }
}

#include "moc_ui_manager.cpp"
