/*
 * Works on the celebrity document after it has been read: merges downloaded details into shared
 * records, sorts banners, finds celebrities and decides what is live. Event and task windows go
 * through the same check against the server's time, never the device's. CheckForEventStarted ties
 * this together by parsing that time, judging the celebrity's event and then updating each of its
 * tasks.
 */
#include "events/store/celebrity_data.h"

#include "core/log/colour_log.h"

#include <array>

namespace {

constexpr std::array displayNames{"Mr.Qelto", "Pelumo", "Obreck", "Voska", "Zintra"};
constexpr int firstStaticBannerOwner = 99997;
constexpr int staticBannerOwners = 3;

CTask::etaskStatus statusAt(const QDateTime& now, const QString& startText, const QString& endText) {
    const QDateTime start = parseEventDate(startText);
    const QDateTime end = parseEventDate(endText);
    // An unreadable date counts as not yet started, so bad data never opens a window. Both ends
    // belong to it: at exactly the end time the status is still OnGoing.
    if (!now.isValid() || !start.isValid() || !end.isValid() || now < start)
        return CTask::etaskStatus::YetToStarted;
    return now <= end ? CTask::etaskStatus::OnGoing : CTask::etaskStatus::Completed;
}

} // namespace

QDateTime parseEventDate(const QString& text) {
    // Read in halves: as local time, an hour skipped by daylight saving would not parse.
    const QDate date = QDate::fromString(text.section(' ', 0, 0), "MM/dd/yyyy");
    // Everything after the first space is the time, so trailing text makes the result invalid.
    const QTime time = QTime::fromString(text.section(' ', 1), "HH:mm:ss");
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

void CReward::AddData(const CReward& details) {
    *this = details;
    // Set after the copy, which brings the other record's flag with it.
    m_DataDownloaded = true;
}

bool CTask::CheckForTaskStatus(const QDateTime& serverTime) {
    m_eTaskStatus = statusAt(serverTime, taskStartDateTime, taskEndDateTime);
    taskIsLive = m_eTaskStatus == etaskStatus::OnGoing;
    return taskIsLive;
}

// Takes over the JSON fields but keeps this task's ID and icon link and blanks its reward. What is
// not in JSON_FIELDS, such as the loaded icon and the live status, stays as it was.
void CTask::AddData(const CTask& details) {
    CTask merged = details;
    merged.taskID = taskID;
    merged.taskIcon = taskIcon;
    merged.taskReward = {};
    // The nested calls line up the same fields of both records, so a field added to JSON_FIELDS is
    // merged without a change here.
    withJsonFields([&](auto&... mine) {
        merged.withJsonFields([&](auto&... theirs) { std::tie(mine...) = std::tie(theirs...); });
    });
    m_DataDownloaded = true;
}

void CCelebrityBanner::AddBannerData(const BannerPtr& banner) {
    // Owners 99997 to 99999 are static; 100000 is already dynamic.
    const bool isStatic = banner->celebrityID >= firstStaticBannerOwner &&
                          banner->celebrityID < firstStaticBannerOwner + staticBannerOwners;
    (isStatic ? m_lstOfStaticBanner : m_lstOfDynamicBanner).append(banner);
}

CelebrityPtr CCelebrityData::celebrity(int celebrityID) const {
    // The first match wins, and an unknown ID gives null. Entries are read unchecked, relying on
    // the list holding no null.
    const auto found = std::ranges::find(m_lstOfCelebrity, celebrityID, &CCelebrity::celebrityID);
    return found == m_lstOfCelebrity.end() ? nullptr : *found;
}

void CCelebrityData::makeCelebrityVideoURLs() {
    // Without assets the groups built earlier remain.
    if (m_lstofAssets.isEmpty())
        return;
    m_lstofCelebrityVideoUrls.clear();
    for (const videoURLs& assets : std::as_const(m_lstofAssets)) {
        for (const CelebrityUIURLs& links : assets.celebrityIconURL) {
            // IDs 1 to 5 map to names 0 to 4; 0 and 6 are skipped, which keeps the array index in
            // range.
            if (links.celebrityID < 1 || links.celebrityID > int(displayNames.size()))
                continue;
            auto group = std::make_shared<CelebrityVideoURLs>();
            group->ID = links.celebrityID;
            group->Name = displayNames[size_t(links.celebrityID - 1)];
            group->celebrityIconURL = {links};
            m_lstofCelebrityVideoUrls.append(group);
        }
    }
}

bool CCelebrityData::CheckForEventStarted(int celebrityID) {
    const CelebrityPtr host = celebrity(celebrityID);
    if (!host)
        return false;
    m_LocalTime = QDateTime::currentDateTimeUtc();
    m_DT_ServerTime = parseEventDate(m_serverTime);
    // Positive when the server is ahead: 10:00:00 here and 10:00:30 there gives 30.
    m_TS_LocalAndServer = m_LocalTime.secsTo(m_DT_ServerTime);

    const bool live = statusAt(m_DT_ServerTime, host->celebrityEventStartTime, host->celebrityEventEndTime) ==
                      CTask::etaskStatus::OnGoing;
    CLog::Add(live ? "There is Active TOurnament" : "There is No Active TOurnament");
    // Tasks are judged by their own windows, so one can be live although the event is not.
    for (const TaskPtr& task : std::as_const(host->m_celebrityActiveTaskList))
        task->CheckForTaskStatus(m_DT_ServerTime);
    host->m_TournamnetIsLive = live;
    return live;
}
