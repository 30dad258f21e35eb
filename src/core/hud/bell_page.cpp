/*
 * Fills the notification panel for the selected celebrity whenever Init runs: the tickers first,
 * then one card for each banner, and last the news flag, which reads the results of both. DeInit
 * destroys the cards.
 */
#include "core/hud/bell_page.h"

#include "core/fsm/game_fsm.h"
#include "engine/scene_object.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"
#include "events/banners/bell_banner.h"
#include "events/store/celebrity_manager.h"

void CBellClickUIPage::Init() {
    OverlayPage::Init();
    maketicker();
    makebanner();
    // Has to follow both builders, since it tests what they made. No cards and an empty celebrity
    // ticker still give true if the home ticker has text.
    setHasNews(!ListofAllBanner.isEmpty() || !m_celb_tickertext->text().isEmpty() ||
               !m_home_tickertext->text().isEmpty());
}

void CBellClickUIPage::DeInit() {
    destroyAll(ListofAllBanner);
}

void CBellClickUIPage::maketicker() {
    const auto fill = [](QQuickItem* panel, TextWidget* label, const QString& text) {
        label->setText(text);
        panel->setVisible(!text.isEmpty());
    };
    const CCelebrityManager& store = *m_GameFSM->m_CelebrityManager;
    const CelebrityPtr celebrity = store.getCelebrity(m_GameFSM->currselectedID);
    // An unknown celebrity yields an empty text, which hides the panel; the home ticker does not
    // depend on the selection.
    fill(celb_ticker_panel, m_celb_tickertext, celebrity ? celebrity->celebrityTicker : QString());
    fill(home_ticker_panel, m_home_tickertext, store.m_CelebrityData->m_HomeTicker);
}

void CBellClickUIPage::makebanner() {
    for (const CCelebrityBanner& group :
         std::as_const(m_GameFSM->m_CelebrityManager->m_lstofCelebrityBanner)) {
        // The search goes on after a match, so several groups with the same celebrity ID would all
        // add their cards.
        if (group.celebrityID != m_GameFSM->currselectedID)
            continue;
        for (const BannerPtr& banner : group.m_lstOfDynamicBanner) {
            auto* card = instantiate<CBannerInfoscript>(Banner_obj, m_parent);
            card->m_Banner_image->setTexture(banner->BannarTexture);
            card->BannerID = banner->bannerID;
            card->Bannerlink = banner->bannerLink;
            card->page = this;
            ListofAllBanner.append(card);
        }
    }
}

#include "moc_bell_page.cpp"
