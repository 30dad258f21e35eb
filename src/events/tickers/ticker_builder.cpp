/*
 * Rebuilds the row of ticker copies from text in the celebrity data. Each build destroys the old
 * copies, places new ones edge to edge, and gives them to the panel, whose hasInited flag stays
 * false until the row is complete.
 */
#include "events/tickers/ticker_builder.h"

#include "core/fsm/game_fsm.h"
#include "engine/scene_object.h"
#include "events/store/celebrity_manager.h"

namespace {
const CCelebrityData& document() {
    return *CGameFSM::S_FSM->m_CelebrityManager->m_CelebrityData;
}
} // namespace

void UI_TickerScrollInfinityScript::makeelements_fortickertext() {
    makeElements(document().m_HomeTicker);
}

void UI_TickerScrollInfinityScript::makeelements_forcelbtickertext() {
    // If several entries have ID 1, the last one wins.
    std::optional<QString> text;
    for (const CelebrityPtr& celebrity : document().m_lstOfCelebrity) {
        if (celebrity->celebrityID == 1)
            text = celebrity->celebrityTicker;
    }
    makeElements(text);
}

void UI_TickerScrollInfinityScript::clear() {
    destroyAll(ListofElements);
    ssObj->hasInited = false;
}

void UI_TickerScrollInfinityScript::makeElements(const std::optional<QString>& text) {
    clear();
    for (int i = 0; i < maxChildren; ++i) {
        auto* copy = instantiate<Ctickerelement>(tickerobj, parentTransformOfElements);
        if (text)
            copy->tickert->setText(*text);
        // Never reset: the panel's wrap brings the copies of a later build back.
        curXPos += i == 0 ? 0 : copy->width();
        // With copies 300 wide, the first build places them at 0, 300 and 600, the next at 600,
        // 900 and 1200.
        copy->setX(curXPos);
        ListofElements.append(copy);
    }
    ssObj->makeChildren(ListofElements);
    ssObj->hasInited = true;
}

#include "moc_ticker_builder.cpp"
