#pragma once

#include "core/shell/ui_page.h"
#include "engine/widgets/picture.h"
#include "events/banners/older/banner_carousel.h"
#include "events/favourite/celebrity_card.h"
#include "events/tickers/ticker_builder.h"

/// The older home screen: celebrity cards, the home banners and a ticker, above four tabs.
class CMainBarPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, playerprofile_Image)
    SCENE_REF(QQuickItem, MidPanel)
    SCENE_REF(UI_Home_InfinityScrollScript, infinitescrollscript)
    SCENE_REF(UI_TickerScrollInfinityScript, tickerscrollscript)
    SCENE_LIST(CCelebrityInfo, Celblist)
    /// Each tab's selected and unselected marker, in the order of Tab.
    SCENE_LIST(QQuickItem, redMarkers)
    SCENE_LIST(QQuickItem, blackMarkers)
    SCENE_VALUE(float, Speed, 10)
    SCENE_VALUE(float, logoEndpos_y, -784)

public:
    /// Every layout has this page.
    static CMainBarPage& get();

    void Init() override;
    void DeInit() override;
    void ExitAnimationOver() override;

    Q_INVOKABLE void OnCelebrityClick();
    Q_INVOKABLE void OnJackpotClick();
    Q_INVOKABLE void OnInfoClick();
    Q_INVOKABLE void OnWalletClick();
    Q_INVOKABLE void OnProfileClick() const;
    Q_INVOKABLE void OnMenuClick() const;

    void animatePlayerProfiles() const;
    Q_INVOKABLE void animatePlayerProfilesExit() const;
    QList<DisplayGroupPtr> RandomChilds();
    /// One step of the chosen tab's marker towards its raised place. A marker that ends up high in the bar
    /// stops there, and no tab counts as chosen any more.
    void CurveBaseAnimation();

    /// The marker is still below that height.
    bool once = false;

protected:
    void OnGameUpdate(float dt) override;

private:
    enum Tab { Celebrity, Jackpot, Info, Wallet };

    void resetBanners() const;
    void fillCards() const;
    void showAvatar() const;
    void markTab(Tab tab);
    void chooseTab(Tab tab, std::initializer_list<EUIPageId> rivals);

    /// The tab chosen last, whose marker moves.
    std::optional<Tab> selected_;
    QList<DisplayGroupPtr> list;
};

/// A page behind one of the main bar's tabs.
class MainBarTabPage : public UIPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void OnBackClick() const;
};

class CJackpotPage : public MainBarTabPage {
    Q_OBJECT
    QML_ELEMENT
};

class CWalletPage : public MainBarTabPage {
    Q_OBJECT
    QML_ELEMENT
};

class CCelebrityLeaderBoardPage : public MainBarTabPage {
    Q_OBJECT
    QML_ELEMENT
};
