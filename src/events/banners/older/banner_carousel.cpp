/*
 * Builds a row of up to three banner elements from the list that a subclass collects. While the
 * saved counter is below the number of full pages, a build takes the next banners and saves the
 * counter one higher; after that it picks at random. The counter is stored, but the position in
 * the list lives in memory, so after a restart the walk takes its banners from the start of the
 * list again. A rebuild first destroys the old elements.
 */
#include "events/banners/older/banner_carousel.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "events/banners/banner_elements.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {
constexpr int addchild = 3;
}

int BannerCarousel::savedCounter() const {
    return PrefStore::GetInt(counterKey_);
}

void BannerCarousel::open(bool afterBannerPress) {
    bannercounter = savedCounter();
    if (bannercounter == 0 && !afterBannerPress)
        count = 0;
    makeElements();
}

void BannerCarousel::log(const QString& what, qsizetype number) const {
    if (logsBuild_)
        CLog::Add(what + ' ' + QString::number(number));
}

QList<BannerPtr> BannerCarousel::nextPage(const QList<BannerPtr>& all) {
    // The end of the page in the list: 3 for the first page, then 6, then 9.
    maxChildren = bannercounter <= 0 ? addchild : maxChildren + addchild;
    const CGameFSM& fsm = *CGameFSM::S_FSM;
    for (qsizetype i = 0; i < all.size(); ++i) {
        log("BANNERCOUNT&&&", fsm.m_CelebrityManager->m_lstofCelebrityBanner.size());
        log("CELBID", fsm.currselectedID);
    }
    // A length of -1 would make `mid` return the whole rest, so the length is kept from going
    // below zero.
    QList<BannerPtr> page = all.mid(count, std::max(0, maxChildren - count));
    count += int(page.size());
    PrefStore::SetInt(counterKey_, ++bannercounter);
    return page;
}

void BannerCarousel::makeElements() {
    clear();
    QList<BannerPtr> shown = makestaticElements();
    log(counterKey_, CGameFSM::S_FSM->currselectedID);
    const qsizetype bannercount = shown.size();
    // Whole division: seven banners give two pages, and the seventh turns up only in random picks.
    // Fewer than three give no page, so they are shuffled from the first opening.
    if (bannercounter < shown.size() / addchild) {
        shown = nextPage(shown);
    } else {
        maxChildren = addchild;
        shown = Random::shuffled(shown).mid(0, addchild);
    }
    for (const BannerPtr& banner : std::as_const(shown)) {
        auto* element = instantiate<BannerElement>(scrollElementObj, parentTransformOfElements);
        element->m_Banner_image->setTexture(banner->BannarTexture);
        element->BannerID = banner->bannerID;
        element->Bannerlink = banner->bannerLink;
        element->setX(spacingFactor * float(ListofElements.size()));
        ListofElements.append(element);
    }
    // Three elements start at index 1, two at index 0.
    ssObj->setItems(ListofElements, int(ListofElements.size() - 1) / 2);
    log("bannercount", bannercount);
    ssObj->setReady(true);
    setEmpty(ListofElements.isEmpty());
}

void BannerCarousel::clear() {
    destroyAll(ListofElements);
}

void UI_Celb_InfinityScrollScript::openForPage() {
    // Reads the flag and clears it in one go, so that one banner press affects a single opening.
    open(std::exchange(CGameFSM::S_FSM->task_bannerselected, false));
}

QList<BannerPtr> UI_Celb_InfinityScrollScript::makestaticElements() const {
    const CGameFSM& fsm = *CGameFSM::S_FSM;
    QList<BannerPtr> dynamic;
    QList<BannerPtr> fixed;
    for (const CCelebrityBanner& group : std::as_const(fsm.m_CelebrityManager->m_lstofCelebrityBanner)) {
        if (group.celebrityID == fsm.currselectedID) {
            dynamic += group.m_lstOfDynamicBanner;
            fixed += group.m_lstOfStaticBanner;
        }
    }
    // Static banners are a fallback: a single dynamic one replaces them all.
    return dynamic.isEmpty() ? fixed : dynamic;
}

QList<BannerPtr> UI_Home_InfinityScrollScript::makestaticElements() const {
    return CGameFSM::S_FSM->m_CelebrityManager->m_HomeBanner.m_lstOfDynamicBanner;
}

#include "moc_banner_carousel.cpp"
