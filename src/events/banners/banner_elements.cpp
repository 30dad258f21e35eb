/*
 * Answers presses on banners. A celebrity carousel banner reads its link as a task at once, but
 * opens it from a later `Update`, when the armed trigger falls due. The other banners read the
 * link as a celebrity's number, select that celebrity, and ask an overridable check whether to
 * offer the follow confirmation.
 */
#include "events/banners/banner_elements.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/favourite/celebrity_card.h"
#include "events/store/celebrity_manager.h"

void CCelebrityBannerInfoScript::Bannerclick() {
    CLog::Add("bannerCLICK");
    if (route_.readLink(Bannerlink))
        CLog::Add(QStringLiteral("%1 %2").arg(route_.TypeOfTask).arg(Bannerlink));
    routing_.arm();
    // Today's hub would fade out and stay, with nothing to bring it back; only the older page returns by
    // itself.
    UIPage* page = UIManager::S_UIManager->GetPagebyID(UIPage::CELEBRITY_ACTIVITY_PAGE);
    if (page->Active && page->isAncestorOf(this))
        page->PlayExitAnimation();
}

void CCelebrityBannerInfoScript::Update() {
    if (routing_.due())
        OnTaskClickAfteranimation();
}

void CCelebrityBannerInfoScript::OnTaskClickAfteranimation() const {
    // The trigger is armed even when the link names no task, so a press can get here with nothing
    // to open.
    if (route_.TypeOfTask == TaskRoute::None)
        return;
    UIManager& pages = *UIManager::S_UIManager;
    // Set before the route opens, and only where the route goes straight to the QR list.
    if (route_.TypeOfTask == TaskRoute::QR && CGameFSM::hasAllLocationPermissions())
        pages.GetPagebyID(UIPage::QR_LIST_PAGE)->m_EntryAnimationName = "QR_List_Page_Entry_Anim_1";
    CLog::Add(route_.pressLine());
    route_.open(CAnalyticManager::MAIN_BANNER_PAGE);
    pages.HidePage(UIPage::MAIN_BANNER_PAGE);
}

std::optional<int> CBannerInfoScript::linkedCelebrity() const {
    bool isNumber = false;
    const int id = Bannerlink.toInt(&isNumber);
    // "12345" names celebrity 12345, while "123456" and "abc" name none.
    return isNumber && Bannerlink.size() <= 5 ? std::optional(id) : std::nullopt;
}

void CBannerInfoScript::OnBannerClick() {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    const std::optional<int> celebrity = linkedCelebrity();
    if (celebrity) {
        isFollowing = isFollowing || fsm.m_userprofile->follows(*celebrity);
        // Has to come before `admits`, whose home version looks up the selected celebrity.
        fsm.currselectedID = *celebrity;
    }
    if (!isFollowing && Bannerlink.size() <= 5)
        CLog::Add("****click false");
    // `admits` stands first because the home version also stores its answer in
    // `home_bannerselected`, which must happen for followed celebrities too.
    if (admits(celebrity.has_value()) && !isFollowing)
        fsm.m_UIManager->ShowPage(UIPage::FOLLOWER_CONFIRMATION_PAGE);
}

void CBannerInfoScript::handleAccept() const {
    if (const std::optional<int> celebrity = linkedCelebrity())
        CCelebrityInfo::followCeleb(*celebrity);
    CGameFSM::S_FSM->ChangeToCelebrityActivity();
}

bool UI_HomeBanner_InfinityScrollElementScript::admits(bool named) const {
    CGameFSM& fsm = *CGameFSM::S_FSM;
    // A celebrity already known to be followed passes without the manager being asked.
    fsm.home_bannerselected =
        named && (isFollowing || fsm.m_CelebrityManager->IsCelebrityID(fsm.currselectedID));
    if (Bannerlink.size() > 5)
        CLog::Add("****Banner link greater than 5 click");
    else if (!isFollowing)
        CLog::Add(fsm.home_bannerselected ? "celb_avalaible" : "no_celb_avalaible");
    return fsm.home_bannerselected;
}

void UI_HomeBanner_InfinityScrollElementScript::handleAccept() const {
    CLog::Add("insidehandle");
    CBannerInfoScript::handleAccept();
}

#include "moc_banner_elements.cpp"
