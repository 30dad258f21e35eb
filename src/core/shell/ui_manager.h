#pragma once

#include "core/shell/ui_page.h"

/// Shows, hides and advances the pages. Its page list is every UIPage below it in the scene; a key names
/// the first page that has it, and a key without a page is ignored.
class UIManager : public QV::CQVGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline UIManager* S_UIManager = nullptr;

    UIManager();
    ~UIManager() override;

    Q_INVOKABLE void ShowPage(UIPage::EUIPageId id);
    Q_INVOKABLE void HidePage(UIPage::EUIPageId id);
    void ShowPage(UIPage::EUIPageId id, const UIPage::OnDownloadCompleteCallBack& callBack);
    void HidePage(UIPage::EUIPageId id, const UIPage::OnDownloadCompleteCallBack& callBack);
    void TogglePage(UIPage::EUIPageId id);
    void HideAllpages();
    bool isShowingPage(UIPage::EUIPageId id) const;
    bool isShowingAny(std::initializer_list<UIPage::EUIPageId> ids) const;
    /// The topmost page that holds the back key, or null when the screen state answers it: one press, one
    /// effect.
    UIPage* backKeyHolder() const;

    UIPage* GetPagebyID(UIPage::EUIPageId id) const;
    UIPage* GetPageByEnum(UIPage::EUIPageId id) const { return GetPagebyID(id); }
    /// Null also when the layout has a page of another class under that key.
    template <class Page>
    Page* GetPagebyID(UIPage::EUIPageId id) const {
        return qobject_cast<Page*>(GetPagebyID(id));
    }

    static void startPageManually(UIPage* page) { page->DoStart(); }
    static void stopPageManually(UIPage* page) { page->DoStop(); }

    QList<UIPage*> m_lstOfPages;

protected:
    void Awake() override;
    void OnStart() override;
    void OnStop() override;
    void OnGameUpdate(float dt) override;
    void OnFixGameUpdate(float dt) override;

private:
    void notify(UIPage::EUIPageId id, const UIPage::OnDownloadCompleteCallBack& callBack) const;
};
