/*
 * Picks a ticker text once, by the page showing at start, then drives a scrollbar from 0 towards 1
 * over and over.
 */
#include "events/tickers/marquee.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/game_time.h"
#include "events/store/celebrity_manager.h"

void marqueeTextScript::Start() {
    if (!autoStart)
        return;
    const CGameFSM& fsm = *CGameFSM::S_FSM;
    const CCelebrityData& document = *fsm.m_CelebrityManager->m_CelebrityData;
    if (fsm.m_UIManager->isShowingPage(UIPage::MAIN_BAR_PAGE)) {
        toPrint = document.m_HomeTicker;
    } else if (fsm.m_UIManager->isShowingPage(UIPage::CELEBRITY_ACTIVITY_PAGE)) {
        for (const CelebrityPtr& celebrity : document.m_lstOfCelebrity) {
            if (celebrity->celebrityID == fsm.currselectedID)
                toPrint = celebrity->celebrityTicker;
        }
    }
    // If neither page is showing, or no celebrity has the selected id, `toPrint` still holds its
    // default text. The blanks keep a gap before and after it.
    toDisplayText->setText(QString(85, ' ') + toPrint + QString(97, ' '));
    startScroll();
}

void marqueeTextScript::reset() {
    startScrollStatus = false;
    timer = 0;
    scrollObj->setValue(0);
}

void marqueeTextScript::Update() {
    if (!startScrollStatus)
        return;
    // At the default speed of 0.05 a pass takes 20 seconds.
    timer += Time::deltaTime() * speed;
    if (timer >= 1)
        timer = 0;
    scrollObj->setValue(timer);
}

#include "moc_marquee.cpp"
