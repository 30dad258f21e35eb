/*
 * Fills the picture fields of the celebrity data from memory, disk or the network. Each stage
 * lists its jobs and hands them to walkPictures, which takes them one by one and then calls the
 * next stage. The main chain goes from video icons through celebrity icons, backgrounds, rewards,
 * home banners, task icons and followed banners to endImageChain. Other stages join it partway,
 * while live task icons form a branch that ends in refreshTaskIcons. The routines for a single
 * picture load at most one job and then go on with a stage.
 */
#include "backend/network/network_manager.h"

#include "backend/celebrity/event_request.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "events/checkin/checkin_list_page.h"
#include "events/games/game_selection_page.h"
#include "events/qr/qr_list_page.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"

using Kind = CNetworkManager::NetworkCallType;

/// One picture field of the document, and where to get it from.
struct PictureJob {
    /// Shares the record that the field belongs to, which a reload may drop from the document.
    std::shared_ptr<QImage> field;
    QString link;
    QString fileName;
    // Written to m_NetworkCallType when the picture is not in memory; with none the earlier value
    // stands.
    Kind kind;
    /// Raises the loading cover once downloaded: the follow that wants these pictures goes on behind it.
    bool coversAfterDownload = false;
};

namespace {

using Jobs = QList<PictureJob>;

/// With more dynamic banners than this, a group's static ones are never shown.
constexpr int mostBannersWithStatic = 3;

CCelebrityManager& store() {
    return *CGameFSM::S_FSM->m_CelebrityManager;
}

template <class Record>
PictureJob job(const std::shared_ptr<Record>& record, QImage Record::*field, const QString& link,
               const QString& fileName, Kind kind) {
    // This is the aliasing constructor of shared_ptr: the pointer aims at the one field, while the
    // ownership it holds is that of the whole record.
    return {{record, &(*record.*field)}, link, fileName, kind};
}

// Drops jobs whose field already has a picture, so a stage can be started again after a single
// load and continue with what is left.
Jobs missing(Jobs jobs) {
    jobs.removeIf([](const PictureJob& picture) { return !picture.field->isNull(); });
    return jobs;
}

QString named(const char* prefix, int id) {
    return prefix + QString::number(id);
}

// The separator keeps pairs of ids apart: owner 1 with id 23 gives Banner_1_23, owner 12 with id 3
// gives Banner_12_3.
QString named(const char* prefix, int owner, int id) {
    return named(prefix, owner) + named("_", id);
}

PictureJob iconJob(const CelebrityPtr& celebrity) {
    return job(celebrity, &CCelebrity::celebrityIcon, celebrity->celebrityIconURL,
               named("CelebrityTexture_", celebrity->celebrityID), Kind::GetCelebrityTexture);
}

PictureJob taskJob(int cid, const TaskPtr& task, const char* prefix = "TaskIcon_",
                   Kind kind = Kind::GetTaskTextureIcon) {
    return job(task, &CTask::TextureTaskIcon, task->taskIcon, named(prefix, cid, task->taskID), kind);
}

PictureJob rewardJob(const CelebrityPtr& celebrity) {
    return job(celebrity, &CCelebrity::celebrityRewardSprite, celebrity->celebrityReward.rewardIconURL,
               named("CelebrityReward_", celebrity->celebrityID), Kind::GetCelebrityBGTexture);
}

// Fills the same field as taskJob but under a file name of its own, and leaves m_NetworkCallType
// as it was.
PictureJob celebrityTaskJob(int cid, const TaskPtr& task) {
    PictureJob picture = taskJob(cid, task, "CelTaskTexture_", Kind::none);
    picture.coversAfterDownload = true;
    return picture;
}

// Tests for an empty field itself, so the stages that rely on it do not need missing().
bool wantsIcon(const CTask& task) {
    return task.taskScore == 0 && task.m_DownloadIcon && task.TextureTaskIcon.isNull();
}

Jobs bannerJobs(const CCelebrityBanner& group, Kind kind) {
    QList<BannerPtr> banners = group.m_lstOfDynamicBanner;
    // Counted before missing() filters, so banners that already have pictures count too. Three
    // dynamic and two static banners give five candidates; four dynamic and two static give four.
    if (banners.size() <= mostBannersWithStatic)
        banners += group.m_lstOfStaticBanner;
    Jobs jobs;
    for (const BannerPtr& banner : std::as_const(banners))
        jobs += job(banner, &CBanner::BannarTexture, banner->bannerImgURL,
                    named("Banner_", banner->celebrityID, banner->bannerID), kind);
    return missing(jobs);
}

// Several groups may carry the same celebrity id, and their jobs are joined. An id without a group
// gives an empty list, which walkPictures passes straight on to the next stage.
Jobs bannerJobs(int celebrityID, Kind kind) {
    Jobs jobs;
    for (const CCelebrityBanner& group : std::as_const(store().m_lstofCelebrityBanner)) {
        if (group.celebrityID == celebrityID)
            jobs += bannerJobs(group, kind);
    }
    return jobs;
}

template <class Page>
void refreshIconsOf(UIPage::EUIPageId key) {
    if (auto* page = UIManager::S_UIManager->GetPagebyID<Page>(key))
        page->refreshIcons();
}

} // namespace

// A loop and not a recursion, so that any number of cache hits takes one stack frame and linear time.
Routine CNetworkManager::walkPictures(Jobs jobs, void (CNetworkManager::*nextStage)()) {
    // Held across the waits so that the comparison at the end can tell whether the document was
    // replaced. Holding it also prevents a new document from being allocated at the same address
    // and passing for the old one.
    const std::shared_ptr<CCelebrityData> document = store().m_CelebrityData;
    for (const PictureJob& picture : std::as_const(jobs)) {
        if (picture.link.isEmpty())
            continue;
        QImage texture = m_downloadedData.GetDownloadedData(picture.link);
        if (texture.isNull()) {
            // Set before the disk is tried, so a picture found in a file changes the call type as
            // well; one found in memory does not.
            if (picture.kind != Kind::none)
                m_NetworkCallType = picture.kind;
            texture = m_downloadedData.loadFile(picture.fileName, picture.link);
        }
        if (texture.isNull()) {
            const auto reply = co_await EventRequest(Device::get().http().getMedia(picture.link));
            // Without a reply the walk stops and nextStage is not called. Fields filled so far
            // keep their pictures, and the chain continues only when a stage is started again.
            if (!reply)
                co_return;
            // Bytes that do not decode come back as a placeholder, so the field is no longer null
            // and missing() will not queue it again.
            texture = m_downloadedData.keep(picture.fileName, picture.link, reply->body);
            if (picture.coversAfterDownload)
                m_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
        }
        *picture.field = texture;
    }
    // A reload runs the main chain anew, and that may end only once.
    if (document == store().m_CelebrityData || nextStage == &CNetworkManager::refreshTaskIcons)
        (this->*nextStage)();
}

void CNetworkManager::getAllCelebrityVideoIcon() {
    using Group = CelebrityVideoURLs;
    Jobs jobs;
    for (const DisplayGroupPtr& group : std::as_const(store().m_CelebrityData->m_lstofCelebrityVideoUrls)) {
        // Only the first entry supplies links and the id for the file names, and constFirst
        // requires the list to have one.
        const CelebrityUIURLs& links = group->celebrityIconURL.constFirst();
        const auto add = [&](QImage Group::*field, const QString& link, const char* prefix) {
            jobs +=
                job(group, field, link, named(prefix, links.celebrityID), Kind::GetCelebrityVideoTextureIcon);
        };
        // Each of the four pictures has its own prefix so that they do not overwrite each other:
        // for celebrity 12 the first two files are CelebrityVideo_12 and CelebrityVideo_a_12.
        add(&Group::m_textureIcon, links.celebrityIconURL, "CelebrityVideo_");
        add(&Group::m_textureIcona, links.celebrityIconURLa, "CelebrityVideo_a_");
        add(&Group::m_textureIconb, links.celebrityIconURLb, "CelebrityVideo_b_");
        add(&Group::m_textureIconc, links.celebrityIconURLc, "CelebrityVideo_c_");
    }
    StartRoutine(walkPictures(missing(jobs), &CNetworkManager::getAllCelebrityIcon));
}

void CNetworkManager::getAllCelebrityIcon() {
    Jobs jobs;
    for (const CelebrityPtr& celebrity : std::as_const(store().m_CelebrityData->m_lstOfCelebrity))
        jobs += iconJob(celebrity);
    StartRoutine(walkPictures(missing(jobs), &CNetworkManager::getAllCelebrityBGTexture));
}

void CNetworkManager::getAllCelebrityBGTexture() {
    Jobs jobs;
    for (const CelebrityPtr& celebrity : std::as_const(store().m_CelebrityData->m_lstOfCelebrity))
        jobs += job(celebrity, &CCelebrity::celebrityBGSprite, celebrity->celebrityBGURL,
                    named("CelebrityBG_", celebrity->celebrityID), Kind::GetCelebrityBGTexture);
    StartRoutine(walkPictures(missing(jobs), &CNetworkManager::getAllCelebrityRewardTexture));
}

void CNetworkManager::getAllCelebrityRewardTexture() {
    Jobs jobs;
    for (const CelebrityPtr& celebrity : std::as_const(store().m_CelebrityData->m_lstOfCelebrity)) {
        // The first reward without a picture ends this stage.
        if (celebrity->celebrityReward.rewardIconURL.isEmpty())
            break;
        jobs += rewardJob(celebrity);
    }
    StartRoutine(walkPictures(missing(jobs), &CNetworkManager::GetHomepageBanner));
}

void CNetworkManager::GetHomepageBanner() {
    StartRoutine(walkPictures(bannerJobs(store().m_HomeBanner, Kind::GetHomepageTextureBanner),
                              &CNetworkManager::GetTaskIconDataForFollowingCelebrity));
}

// Goes by currselectedID alone, not by the user's list of followed celebrities. The jobs need no
// further filter, since wantsIcon has already refused tasks that have a picture.
void CNetworkManager::GetTaskIconDataForFollowingCelebrity() {
    Jobs jobs;
    for (const TaskPtr& task : store().tasksOf(m_GameFSM->currselectedID)) {
        if (wantsIcon(*task))
            jobs += taskJob(m_GameFSM->currselectedID, task);
    }
    StartRoutine(walkPictures(jobs, &CNetworkManager::GetBannerForFollowingCelebrity));
}

// Joins the banners of each record in the user's profile into one walk, the last of the main
// chain.
void CNetworkManager::GetBannerForFollowingCelebrity() {
    Jobs jobs;
    for (const CUserCelebrityFollowerData& record : std::as_const(m_GameFSM->m_userprofile->m_celebrityData))
        jobs += bannerJobs(record.id, Kind::GetFollowingCelebrityTextureBanner);
    StartRoutine(walkPictures(jobs, &CNetworkManager::endImageChain));
}

void CNetworkManager::endImageChain() {
    m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    // A set savingScore is cleared here and skips the version check and the first-login step for
    // this one run; the next run reaches them again.
    if (std::exchange(savingScore, false))
        return;
    m_GameFSM->checkUpdatversion();
    m_GameFSM->firsttimelogin();
}

// Enters the main chain at the backgrounds, past the video and celebrity icons. With no celebrity
// selected the list is empty and the chain goes on at once.
void CNetworkManager::getAllCelebrityTaskIcon() {
    Jobs jobs;
    if (const CelebrityPtr celebrity = store().CurrentSelectedCelebrity) {
        for (const TaskPtr& task : std::as_const(celebrity->m_celebrityActiveTaskList)) {
            if (task->taskScore == 0)
                jobs += celebrityTaskJob(celebrity->celebrityID, task);
        }
    }
    StartRoutine(walkPictures(missing(jobs), &CNetworkManager::getAllCelebrityBGTexture));
}

void CNetworkManager::GetCelebrityBanner(int celebrityID) {
    StartRoutine(walkPictures(bannerJobs(celebrityID, Kind::GetCelebrityTextureBanner),
                              &CNetworkManager::afterCelebrityBanner));
}

// The cover is lifted before the main chain resumes at the celebrity icons, so those load without
// it.
void CNetworkManager::afterCelebrityBanner() {
    m_UIManager->HidePage(UIPage::INGAME_LOADING_PAGE);
    getAllCelebrityIcon();
}

// Not a coroutine itself: it returns the routine of walkPictures. When the celebrity is not found
// the job list is empty, and the icon stage still follows.
Routine CNetworkManager::GetCelebrityTexture(int cid) {
    const CelebrityPtr celebrity = store().getCelebrity(cid);
    return walkPictures(celebrity ? Jobs{iconJob(celebrity)} : Jobs(), &CNetworkManager::getAllCelebrityIcon);
}

// Does not consult wantsIcon, so this task's picture is fetched even if the stage that follows
// would pass it over.
Routine CNetworkManager::GetTaskTextureIcon(int cid, int tid) {
    const TaskPtr task = store().getCelebrityTask(cid, tid);
    return walkPictures(task ? Jobs{taskJob(cid, task)} : Jobs(),
                        &CNetworkManager::GetTaskIconDataForFollowingCelebrity);
}

Routine CNetworkManager::GetCelebrityRewardTexture(int cid) {
    const CelebrityPtr celebrity = store().getCelebrity(cid);
    // A reward without a picture ends the reward stage.
    if (!celebrity || celebrity->celebrityReward.rewardIconURL.isEmpty())
        return walkPictures({}, &CNetworkManager::GetHomepageBanner);
    // Goes back to the reward stage, where missing() drops the picture just loaded and the
    // remaining ones are queued.
    return walkPictures({rewardJob(celebrity)}, &CNetworkManager::getAllCelebrityRewardTexture);
}

// Uses the same job and file name as GetTaskTextureIcon but continues on the live branch, so it
// ends by refreshing pages and not in endImageChain.
Routine CNetworkManager::GetLiveTaskTextureIcon(int cid, int tid) {
    const TaskPtr task = store().getCelebrityTask(cid, tid);
    return walkPictures(task ? Jobs{taskJob(cid, task)} : Jobs(),
                        &CNetworkManager::GetLiveTaskIconForCurrentCelebrity);
}

// Continues with the selected celebrity's remaining task pictures, and through them with the
// backgrounds.
Routine CNetworkManager::GetCelebrityTaskTexture(int cid, int tid) {
    const TaskPtr task = store().getCelebrityTask(cid, tid);
    return walkPictures(task ? Jobs{celebrityTaskJob(cid, task)} : Jobs(),
                        &CNetworkManager::getAllCelebrityTaskIcon);
}

// Loads only the first of the group's four pictures; the video stage that follows queues the
// others. A null group goes straight to that stage.
Routine CNetworkManager::GetCelebrityVideoTextureIcon(DisplayGroupPtr group) {
    const QString link = group ? group->celebrityIconURL.constFirst().celebrityIconURL : QString();
    return walkPictures(
        group ? Jobs{job(group, &CelebrityVideoURLs::m_textureIcon, link, named("CelebrityVideo_", group->ID),
                         Kind::GetCelebrityVideoTextureIcon)}
              : Jobs(),
        &CNetworkManager::getAllCelebrityVideoIcon);
}

void CNetworkManager::GetLiveTaskIconForCurrentCelebrity() {
    Jobs jobs;
    for (const TaskPtr& task : store().tasksOf(m_GameFSM->currselectedID)) {
        // A game is queued even when it has a score or already has its icon; walkPictures then
        // normally finds the link in memory and sets the same picture again.
        if (task->isGame() || wantsIcon(*task))
            jobs += taskJob(m_GameFSM->currselectedID, task);
    }
    StartRoutine(walkPictures(jobs, &CNetworkManager::refreshTaskIcons));
}

// walkPictures calls this even after a reload, because it starts no further stage and so cannot
// end the main chain a second time.
void CNetworkManager::refreshTaskIcons() {
    refreshIconsOf<preCheckinScript>(UIPage::MAP_LIST_PAGE);
    refreshIconsOf<preQrScanScript>(UIPage::QR_LIST_PAGE);
    refreshIconsOf<CGameSelectionUIPage>(UIPage::GAME_SELECTION_UI_PAGE);
}
