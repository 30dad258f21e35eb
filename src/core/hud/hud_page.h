#pragma once

#include "core/shell/ui_page.h"

/// The bars over the event screens: menu or back and the bell at the top, the tabs at the bottom.
class CMainHUDUIPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

    // Each is laid over its tab, and shown while that tab is not the current one.
    SCENE_REF(QQuickItem, m_HomeImage)
    SCENE_REF(QQuickItem, m_ProfileImage)
    SCENE_REF(QQuickItem, m_LBImage)
    SCENE_REF(QQuickItem, m_SettingObject)
    SCENE_REF(QQuickItem, m_InformationObject)
    SCENE_REF(QQuickItem, m_backobject)
    SCENE_REF(QQuickItem, leaderboardstatus)

public:
    /// Every layout has this page.
    static CMainHUDUIPage& get();

    void Init() override;

    /// Marks no tab as the current one.
    void SetAllActive() { markTab(nullptr); }
    /// The two share a corner: each of these puts the other away.
    void showMenuButton() const;
    void showBackButton() const;

    Q_INVOKABLE void OnHomeClick();
    Q_INVOKABLE void OnProfileClick();
    Q_INVOKABLE void OnLeaderBoardClick();
    Q_INVOKABLE void OnCheckHiddenRankClick();
    Q_INVOKABLE void OnSettingClick();
    Q_INVOKABLE void OnNotificationClick();
    Q_INVOKABLE void OnTutorialClick();
    Q_INVOKABLE void OnInformationClick();
    Q_INVOKABLE void OnInformationClose();
    Q_INVOKABLE void OnHelpClick();
    Q_INVOKABLE void OnLegalClick();
    Q_INVOKABLE void OnBackclick();

    /// While its information panel is open.
    bool holdsBackKey() const override;

protected:
    void OnGameUpdate(float dt) override;

private:
    void markTab(const QQuickItem* overlay) const;
};
