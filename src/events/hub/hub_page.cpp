/*
 * Fills the hub from the selected celebrity's tasks and turns its buttons into exit codes or state
 * changes. Init first lets Tochecktasklive_status collect the game tasks, because savedata then
 * uses their count to set up the rows for live play or practice. Rows are looked up by type, so
 * several rows of one type are treated alike.
 */
#include "events/hub/hub_page.h"

#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/log/colour_log.h"
#include "core/shell/ui_manager.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {

using Analytics = CAnalyticManager;

// The number of places that setUpLiveRows gives out before it stops.
constexpr int mostTasksConsidered = 3;

CActivity::TaskType rowTypeOf(const CTask& task) {
    // Tested first, so a game task that also carries a QR code still belongs to the game row.
    if (task.isGame())
        return CActivity::Game;
    return task.taskQRCode.isEmpty() ? CActivity::Checkin : CActivity::QR;
}

QList<TaskPtr> selectedTasks(const CGameFSM& fsm) {
    return fsm.m_CelebrityManager->tasksOf(fsm.currselectedID);
}

} // namespace

void CCelebrityActivityUIPage::Init() {
    ExitCodePage::Init();
    // A row tapped during the exit clip hides the page before that clip is over.
    ExitAnimationPlaying = false;
    PrefStore::SetInt("firsttimevideo", 1);
    const CTournamentStartData& inReach = m_GameFSM->m_userprofile->TournamentStartData;
    NoofQR->setText("QR = " + QString::number(inReach.m_numberOfQrTasksAvailable));
    NoofCheckIn->setText("CHECKIN = " + QString::number(inReach.m_numberOfCheckinTasksAvailable));
    // A known start location stands for a finished count, so this tells the view whether the two
    // numbers mean anything yet.
    setCounted(m_GameFSM->hasSetStartLocation());
    setLive(m_GameFSM->TournamentIsLive);
    Tochecktasklive_status();
    savedata();
}

// Rebuilds the list of game task IDs, which the confirmation pages and the practice rows read
// later. It must run before savedata, which relies on game_count.
void CCelebrityActivityUIPage::Tochecktasklive_status() {
    const QList<TaskPtr> tasks = selectedTasks(*m_GameFSM);
    m_GameFSM->ListofTaskID.clear();
    for (const TaskPtr& task : tasks) {
        if (!task->isGame())
            continue;
        m_GameFSM->ListofTaskID.append(task->taskID);
        CLog::Add("play_count" + QString::number(m_GameFSM->ListofTaskID.size()));
    }
    game_count = int(m_GameFSM->ListofTaskID.size());
    // Without game tasks, setUpLiveRows never reaches the game rows, so their practice look and
    // zero count are set here.
    if (game_count == 0) {
        for (CActivity* row : rowsOf(CActivity::Game)) {
            row->setPractice(true);
            row->gamecount = 0;
        }
    }
    // What is not a game is a check-in or QR task: five tasks with two games leave three, while
    // two tasks with two games leave none and close those rows.
    const bool hasPlaceTasks = tasks.size() > game_count;
    Time_display_panel->setVisible(hasPlaceTasks);
    if (!hasPlaceTasks)
        closePlaceRows();
}

void CCelebrityActivityUIPage::savedata() {
    // When the celebrity is not found, the texts and pictures stay as they were, but the rows are
    // still set up.
    if (const CelebrityPtr celebrity =
            m_GameFSM->m_CelebrityManager->getCelebrity(m_GameFSM->currselectedID)) {
        setCelebrityName(celebrity->celebrityName);
        m_TimeLeft->setText(celebrity->celebrityEventStartTime + " - " + celebrity->celebrityEventEndTime);
        m_Discription->setText(celebrity->celebrityDescription);
        m_Celbvideo_image->setTexture(celebrity->celebrityBGSprite);
        m_Polaride->setTexture(celebrity->celebrityIcon);
    }
    if (m_GameFSM->TournamentIsLive)
        setUpLiveRows();
    else
        setUpPracticeRows();
}

// Walks the tasks in order and stops at the first one beyond the limit. For game, QR, QR, check-in
// the places used are 1, 2, 2 and 3, so all four are handled; another game would be the fourth
// place and end the walk.
void CCelebrityActivityUIPage::setUpLiveRows() {
    int maximumtaskdisplay = 0;
    QSet<CActivity::TaskType> seen;
    for (const TaskPtr& task : selectedTasks(*m_GameFSM)) {
        const CActivity::TaskType type = rowTypeOf(*task);
        const bool first = !seen.contains(type);
        seen.insert(type);
        // Only the first QR task uses up one of the places.
        if ((first || type != CActivity::QR) && ++maximumtaskdisplay > mostTasksConsidered)
            return;
        for (CActivity* row : rowsOf(type)) {
            if (type == CActivity::Game) {
                row->setPractice(false);
                // Each game task overwrites the one before, so the row keeps the last game within
                // the limit, whereas check-in and QR rows keep their first task.
                row->TaskID = task->taskID;
                row->gamecount = game_count;
            } else if (first) {
                row->setAvailable(type == CActivity::QR ? "QR TASK" : "CHECK-IN");
                row->TaskID = task->taskID;
            }
        }
    }
}

void CCelebrityActivityUIPage::setUpPracticeRows() {
    for (CActivity* row : rowsOf(CActivity::Game)) {
        row->setPractice(true);
        row->gamecount = game_count;
        // Takes the last game task: with three games, index 2. With none the index is -1, which is
        // out of range, so the row keeps the ID it had.
        row->TaskID = m_GameFSM->ListofTaskID.value(game_count - 1, row->TaskID);
    }
    closePlaceRows();
    // Practice has no task behind it, so a selection from an earlier visit must not remain.
    m_GameFSM->m_CelebrityManager->CurrentSelectedTask = nullptr;
    Time_display_panel->setVisible(false);
}

void CCelebrityActivityUIPage::closePlaceRows() const {
    for (const CActivity* row : rowsOf(CActivity::Checkin) + rowsOf(CActivity::QR))
        row->setUnavailable();
}

QList<CActivity*> CCelebrityActivityUIPage::rowsOf(CActivity::TaskType type) const {
    // Filters a copy, so the page's own list stays whole and the rows keep their order.
    QList<CActivity*> rows = listofactivity;
    rows.removeIf([type](const CActivity* row) { return row->TypeOfTask != type; });
    return rows;
}

void CCelebrityActivityUIPage::leaveFor(ExitCode code, Analytics::pageIds visit) {
    Analytics::ScreenVisit(visit, Analytics::CELEBRITY_ACTIVITY_PAGE);
    exitWith(code);
}

void CCelebrityActivityUIPage::OnProfileClick() {
    recordTabClick(ExitProfile, Analytics::CELEBRITY_ACTIVITY_PAGE);
    exitWith(ExitProfile);
}

void CCelebrityActivityUIPage::OnLeaderboardClick() {
    recordTabClick(ExitLeaderboard, Analytics::CELEBRITY_ACTIVITY_PAGE);
    exitWith(ExitLeaderboard);
}

// The code is cleared before the base handler runs, so home and tutorial reach it as a plain exit,
// while other codes pass through unchanged.
void CCelebrityActivityUIPage::ExitAnimationOver() {
    // These two lead to the hub, which is here.
    if (m_fromExit == ExitHome || m_fromExit == ExitTutorial)
        m_fromExit = ExitNone;
    ExitCodePage::ExitAnimationOver();
}

void CCelebrityActivityUIPage::OnVideoRewardclick() {
    CLog::Add("videorewrd");
    Analytics::ScreenButtonClick(Analytics::CELEBRITY_ACTIVITY_PAGE, "Jackpot_video_click");
    m_UIManager->ShowPage(TOURNAMENT_MEGA_VIDEOREWARD_PAGE);
    Analytics::ScreenVisit(Analytics::JACKPOT_VIDEO_REWARD_PAGE, Analytics::CELEBRITY_ACTIVITY_PAGE);
    // The state changes last, after the page is shown and the visit recorded.
    m_GameFSM->ChangeToInstructionVideoState();
}

void CCelebrityActivityUIPage::showlb() {
    CLog::Add("showlb");
    CPlayGamesScript::showLeaderboard();
}

void CCelebrityActivityUIPage::LeaveEvents() {
    m_GameFSM->PlayButtonSound();
    m_GameFSM->LeaveEvents();
}

#include "moc_hub_page.cpp"
