/*
 * Takes a page through showing, its clips and hiding. ShowPage starts the entry clip, and later
 * frame updates count its time and report its end; the exit clip works the same way. The end of
 * the exit clip does not itself hide the page: that takes a call to HidePage.
 */
#include "core/shell/ui_page.h"

#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"

#include <QQmlProperty>

UIPage::UIPage() {
    setVisible(false);
}

void UIPage::Awake() {
    // Bound here rather than in Init: other pages call into a page that has never been shown.
    m_UIManager = UIManager::S_UIManager;
    m_GameFSM = CGameFSM::S_FSM;
    if (qmlContext(this))
        QQmlProperty::write(this, "anchors.fill", QVariant::fromValue(parentItem()));
}

void UIPage::ShowPage() {
    // Init runs while the page is still invisible, so its content can be set before it appears.
    Init();
    Active = true;
    setVisible(true);
    PlayEntryAnimation();
}

void UIPage::HidePage() {
    DeInit();
    Active = false;
    setVisible(false);
}

void UIPage::PlayEntryAnimation() {
    if (!startClip(m_EntryAnimationName, EntryAnimationPlaying, EntryAnimationTime))
        EntryAnimationOver();
}

void UIPage::PlayExitAnimation() {
    if (!startClip(m_ExitAnimationName, ExitAnimationPlaying, ExitAnimationTime))
        ExitAnimationOver();
}

void UIPage::DownloadingComplete() {
    if (callBack)
        callBack(this);
}

void UIPage::OnGameUpdate(float dt) {
    // An override has to call this version, or the page's clips never end.
    if (clipEnded(EntryAnimationPlaying, EntryAnimationTime, dt))
        EntryAnimationOver();
    if (clipEnded(ExitAnimationPlaying, ExitAnimationTime, dt))
        ExitAnimationOver();
}

bool UIPage::startClip(const QString& name, bool& playing, float& length) {
    if (!m_PageAnimator)
        return false;
    // Set running before the name is checked, so a page without a named clip still has a live
    // animator.
    m_PageAnimator->setRunning(true);
    if (name.isEmpty())
        return false;
    m_PageAnimator->play(name);
    // Read after play, so that it is the length of the clip just started.
    length = m_PageAnimator->currentLength();
    CLog::Add(name + " cliptime " + QString::number(length));
    playing = true;
    return true;
}

bool UIPage::clipEnded(bool& playing, float& length, float dt) {
    if (!playing)
        return false;
    // With a length of 0.5 and frames of 0.25, two calls add up to 0.5 and the third reports the
    // end.
    if (currentTimeTime < length) {
        currentTimeTime += dt;
        return false;
    }
    playing = false;
    length = 0;
    currentTimeTime = 0;
    return true;
}

#include "moc_ui_page.cpp"
