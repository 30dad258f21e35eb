#pragma once

#include "platform/json_fields.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>

#include <memory>

// The celebrity document of the promo service. Its records are shared, so that a page or a download that
// holds one outlives the document's replacement. No list holds a null entry: the JSON reader drops them.

/// "MM/dd/yyyy HH:mm:ss" as it stands, in no time zone; invalid for any other text.
QDateTime parseEventDate(const QString& text);

struct CReward {
    QString rewardIconURL;
    QString rewardName;
    int rewardID = 0;
    int rewardCount = 0;
    int rewardConsumed = 0;
    JSON_FIELDS(rewardIconURL, rewardName, rewardID, rewardCount, rewardConsumed)

    bool m_DataDownloaded = false;

    void AddData(const CReward& details);
};

struct CTask {
    enum class etaskStatus { None, OnGoing, YetToStarted, Completed };

    int taskID = 0;
    QString taskName;
    int taskStatus = 0;
    /// Not a score: 1 marks a game task, 0 a QR or check-in task.
    float taskScore = 0;
    QString taskQRCode;
    QString taskLocation;
    QString taskDescription;
    QString taskLocationDescription;
    QString taskRewardDescription;
    QString taskStartDateTime;
    QString taskEndDateTime;
    CReward taskReward;
    int taskRewardID = 0;
    float taskBonusPoints = 0;
    QString taskStep1Description;
    QString taskStep2Description;
    QString taskStep3Description;
    QString taskIcon;
    JSON_FIELDS(taskID, taskName, taskStatus, taskScore, taskQRCode, taskLocation, taskDescription,
                taskLocationDescription, taskRewardDescription, taskStartDateTime, taskEndDateTime,
                taskReward, taskRewardID, taskBonusPoints, taskStep1Description, taskStep2Description,
                taskStep3Description, taskIcon)

    QImage TextureTaskIcon;
    bool m_DataDownloaded = false;
    bool taskIsLive = false;
    etaskStatus m_eTaskStatus = etaskStatus::None;
    /// The task is near enough for its icon to be worth a download.
    bool m_DownloadIcon = false;

    bool isGame() const { return taskScore == 1; }
    bool isQR() const { return !taskLocation.isEmpty() && !taskQRCode.isEmpty(); }
    bool isCheckin() const { return !taskLocation.isEmpty() && taskQRCode.isEmpty(); }

    bool CheckForTaskStatus(const QDateTime& serverTime);
    void AddData(const CTask& details);
};
using TaskPtr = std::shared_ptr<CTask>;

struct CCelebrity {
    int celebrityID = 0;
    QString celebrityName;
    QString celebrityIconURL;
    QString celebrityDescription;
    QString celebrityRewardDescription;
    QString celebrityFollowRewardDescription;
    int celebrityFollowers = 0;
    QList<TaskPtr> m_celebrityActiveTaskList;
    QString celebrityEventEndTime;
    QString celebrityEventStartTime;
    QString serverTime;
    CReward celebrityReward;
    CReward followReward;
    int celebrityRewardID = 0;
    QString eventLeaderboardID;
    int followRewardID = 0;
    int celebrityBanners = 0;
    QString celebrityTicker;
    QString celebrityBGURL;
    int celebrityQRCount = 0;
    int celebrityCheckinCount = 0;
    QColor celebrityColor = Qt::transparent;
    QString weeklyTaskVideoURL;
    QString introVideoURL;
    JSON_FIELDS(celebrityID, celebrityName, celebrityIconURL, celebrityDescription,
                celebrityRewardDescription, celebrityFollowRewardDescription, celebrityFollowers,
                m_celebrityActiveTaskList, celebrityEventEndTime, celebrityEventStartTime, serverTime,
                celebrityReward, followReward, celebrityRewardID, eventLeaderboardID, followRewardID,
                celebrityBanners, celebrityTicker, celebrityBGURL, celebrityQRCount, celebrityCheckinCount,
                celebrityColor, weeklyTaskVideoURL, introVideoURL)

    QImage celebrityIcon;
    QImage celebrityBGSprite;
    QImage celebrityRewardSprite;
    bool m_TournamnetIsLive = false;
};
using CelebrityPtr = std::shared_ptr<CCelebrity>;

struct CBanner {
    int bannerPosition = 0;
    int bannerID = 0;
    QString bannerImgURL;
    /// The owner; 0 for a home banner.
    int celebrityID = 0;
    QString bannerLink;
    QString bannerEndDate;
    QString bannerStartDate;
    JSON_FIELDS(bannerPosition, bannerID, bannerImgURL, celebrityID, bannerLink, bannerEndDate,
                bannerStartDate)

    QImage BannarTexture;
};
using BannerPtr = std::shared_ptr<CBanner>;

/// The banners of one owner.
struct CCelebrityBanner {
    int celebrityID = 0;
    QList<BannerPtr> m_lstOfDynamicBanner = {};
    QList<BannerPtr> m_lstOfStaticBanner = {};

    void AddBannerData(const BannerPtr& banner);
};

struct CelebrityUIURLs {
    QString celebrityIconURL;
    QString celebrityIconURLa;
    QString celebrityIconURLb;
    QString celebrityIconURLc;
    QString introVideoURL;
    int celebrityID = 0;
    JSON_FIELDS(celebrityIconURL, celebrityIconURLa, celebrityIconURLb, celebrityIconURLc, introVideoURL,
                celebrityID)
};

struct videoURLs {
    QString weeklyTaskVideoURL;
    QList<CelebrityUIURLs> celebrityIconURL;
    JSON_FIELDS(weeklyTaskVideoURL, celebrityIconURL)
};

/// A display group: one of the five named celebrities, with the pictures of the favourite and follow pages.
struct CelebrityVideoURLs {
    int ID = 0;
    QString Name;
    /// Always one record.
    QList<CelebrityUIURLs> celebrityIconURL;
    QImage m_textureIcon;
    QImage m_textureIcona;
    QImage m_textureIconb;
    QImage m_textureIconc;
};
using DisplayGroupPtr = std::shared_ptr<CelebrityVideoURLs>;

struct CCelebrityData {
    int m_noOfHomeBanners = 0;
    float m_noScanTaskMultiplier = 0;
    float m_noLocationMultiplier = 0;
    QList<CelebrityPtr> m_lstOfCelebrity;
    QList<BannerPtr> m_lstofBanners;
    QList<videoURLs> m_lstofAssets;
    QString m_HomeTicker;
    QString m_updateVersion;
    QString m_updateURL;
    /// The only clock of event and task windows.
    QString m_serverTime;
    JSON_FIELDS(m_noOfHomeBanners, m_noScanTaskMultiplier, m_noLocationMultiplier, m_lstOfCelebrity,
                m_lstofBanners, m_lstofAssets, m_HomeTicker, m_updateVersion, m_updateURL, m_serverTime)

    QList<DisplayGroupPtr> m_lstofCelebrityVideoUrls;
    QDateTime m_LocalTime;
    QDateTime m_DT_ServerTime;
    /// Seconds by which the server's clock is ahead of the device's.
    qint64 m_TS_LocalAndServer = 0;

    CelebrityPtr celebrity(int celebrityID) const;
    void makeCelebrityVideoURLs();
    /// Also sets the status of the celebrity's tasks. A date that does not parse means not live.
    bool CheckForEventStarted(int celebrityID);
};
