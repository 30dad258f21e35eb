/*
 * Tests how pictures named in the programme are fetched one after another, kept in memory and
 * stored in cache files. Replies are made to fail or are held back so that a test can look at the
 * app in mid-chain, then the request log, the image fields of the records and the files are
 * compared. The fixture's helpers reach the shared store and client, and refetch gives a picture a
 * new link so that neither memory nor file can answer for it. A held reply must be released before
 * a test waits for the end of the chain.
 */
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"
#include "support/event_journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;

constexpr const char* pictures = "/media/";

class ImageChain : public EventJourney {
protected:
    static CCelebrityManager& store() { return *CGameFSM::S_FSM->m_CelebrityManager; }
    static CNetworkManager& client() { return *CNetworkManager::NetworkManager; }

    // A file that does not exist or does not hold JSON gives an empty object, so a caller's
    // lookups yield empty values and its comparison fails instead of crashing.
    QJsonObject cacheFile(const QString& name) const {
        QFile file(dataPath(name));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    /// Gives a record's picture a link that nothing has fetched yet, and returns that link's target.
    QString refetch(QString& link, QImage& field) {
        // The running number makes the link new even when the same picture is refetched twice. The
        // record's own link is changed, so the routine under test reads the new one.
        link += "?again" + QString::number(++refetched_);
        field = QImage();
        const QUrl url(link);
        return url.path() + '?' + url.query();
    }

    QStringList picturesRequested() {
        QStringList names;
        for (const LoggedRequest& request : services().requests(pictures))
            names += request.path().section('/', -1);
        return names;
    }

    /// Reaches the hub; then its celebrity and one of its tasks that is not a game and has a picture.
    std::pair<CelebrityPtr, TaskPtr> reachHubTaskWithPicture() {
        reachHub();
        const CelebrityPtr celebrity = store().CurrentSelectedCelebrity;
        // Both pointers are null without a celebrity, and the task alone is null when none fits.
        // The callers assert on both before using them.
        if (!celebrity)
            return {};
        const auto found =
            std::ranges::find_if(celebrity->m_celebrityActiveTaskList, [](const TaskPtr& task) {
                return task->taskScore == 0 && !task->taskIcon.isEmpty();
            });
        return {celebrity, found == celebrity->m_celebrityActiveTaskList.end() ? nullptr : *found};
    }

private:
    int refetched_ = 0;
};

TEST_F(ImageChain, EachLinkIsFetchedOnceAndOnlyStaleOrBrokenFilesAgain) {
    // Links of their own: a picture is filed under the first record that names it.
    services().editProgramme([](Document& document) {
        for (Document& celebrity : document["m_lstOfCelebrity"])
            celebrity["celebrityBGURL"] = celebrity["celebrityBGURL"].get<std::string>() + "?own";
    });
    reachHub();
    EXPECT_EQ(picturesRequested().count("icon_1.jpg"), 1) << "two records name it";
    const QJsonObject file = cacheFile("CelebrityBG_1");
    // The file keeps the link it was loaded from, which is how a changed link is recognised at the
    // next start.
    EXPECT_EQ(file["url"].toString(), store().getCelebrityBGURL(1));
    EXPECT_EQ(file["width"].toInt(), store().getCelebrity(1)->celebrityBGSprite.width());
    // A JPEG begins with the byte 0xFF, so this shows that the file holds the encoded picture and
    // not its pixels.
    EXPECT_EQ(file["bytes"].toArray().first().toInt(), 0xFF);

    close();
    // Cut to 100 bytes, the file can no longer be read as JSON. This is done between two runs of
    // the app, so the second run finds it broken.
    QFile::resize(dataPath("CelebrityBG_2"), 100);
    services().editProgramme([](Document& document) {
        Document& link = document["m_lstOfCelebrity"][0]["celebrityBGURL"];
        link = link.get<std::string>() + "&new";
    });
    services().clearLog();
    reachHub();
    // The first background has a new link and the second a broken file. The other pictures must
    // come from their files without a request.
    EXPECT_EQ(picturesRequested(), (QStringList{"background_1.jpg", "background_2.jpg"}));
    EXPECT_TRUE(cacheFile("CelebrityBG_1")["url"].toString().endsWith("&new"));
}

TEST_F(ImageChain, EmptyLinksNonPicturesAndThousandsOfHitsDoNotStopIt) {
    services().editProgramme([](Document& document) {
        document["m_lstOfCelebrity"][1]["celebrityBGURL"] = "";
        const Document banner = document["m_lstofBanners"][0];
        // The 5000 copies share one link, so they are served from memory. A chain that went one
        // call deeper for each hit would pile up thousands of calls here.
        document["m_lstofBanners"].insert(document["m_lstofBanners"].end(), 5000, banner);
        // Makes the last banner differ from the copies before it.
        document["m_lstofBanners"].back()["celebrityID"] = 0;
    });
    services().fail("/media/background_1", Fault::garbage());
    reachHub();
    // A reply that is no picture still fills the field, so the chain can go on, but it is not
    // written to a file that would be trusted at the next start. An empty link leaves the field
    // null.
    EXPECT_FALSE(store().getCelebrity(1)->celebrityBGSprite.isNull());
    EXPECT_FALSE(QFile::exists(dataPath("CelebrityBG_1")));
    EXPECT_TRUE(store().getCelebrity(2)->celebrityBGSprite.isNull());
    EXPECT_FALSE(store().m_HomeBanner.m_lstOfDynamicBanner.last()->BannarTexture.isNull());
}

TEST_F(ImageChain, AFailedDownloadStopsItAndAReloadTakesOverFromOneInFlight) {
    reachLobby({"--location", "granted"});
    PrefStore::SetInt("firsttimelogin", 1);
    // The third picture fails, and the count of 3 below shows that no further one was requested
    // after it.
    services().failNth(3, Fault::status(404), pictures);
    tap("GetUserProfile");
    waitForPage("NO_INTERNET_PAGE");
    EXPECT_EQ(services().count(pictures), 3);
    EXPECT_FALSE(showing("INGAME_LOADING_PAGE"));
    tap("OnBackClick");

    services().failOnce(pictures, Fault::hold());
    tap("GetUserProfile");
    waitUntil([this] { return services().held() == 1; }, "the held picture");
    // Starts a second load while the first still waits for its held picture. The new one gets
    // through to the favourite page by itself.
    CNetworkManager::NetworkManager->StartRoutine(CNetworkManager::NetworkManager->GetCelebrityData());
    waitForState("MAIN");
    services().release();
    step(30);
    // The released chain must end quietly. Had it entered MAIN again, the previous state would be
    // MAIN and not MAIN_MENU.
    EXPECT_EQ(CGameFSM::previousKey(), CGameState::MAIN_MENU) << "the picker was entered twice";
}

// Each walk is held at a picture of the stage that it hands over to, to see the cover at that moment.
TEST_F(ImageChain, SideWalksHandOverWithTheirCoverAndALoneVideoIconRejoinsTheChain) {
    CelebrityPtr celebrity;
    TaskPtr task;
    std::tie(celebrity, task) = reachHubTaskWithPicture();
    ASSERT_TRUE(celebrity && task);

    // The held picture belongs to the stage after the banners, so the chain stands still right
    // after the handover.
    services().failOnce(refetch(celebrity->celebrityIconURL, celebrity->celebrityIcon), Fault::hold());
    UIManager::S_UIManager->ShowPage(UIPage::INGAME_LOADING_PAGE);
    client().GetCelebrityBanner(celebrity->celebrityID);
    waitUntil([this] { return services().held() == 1; }, "the held icon");
    EXPECT_FALSE(showing("INGAME_LOADING_PAGE")) << "the banners are in";
    services().release();
    waitUntil([&] { return !celebrity->celebrityIcon.isNull(); }, "the icon");

    // The task picture gets a new link and has to be downloaded, unlike the banners before. That
    // makes this walk hand over with the cover still up.
    refetch(task->taskIcon, task->TextureTaskIcon);
    services().failOnce(refetch(celebrity->celebrityBGURL, celebrity->celebrityBGSprite), Fault::hold());
    client().getAllCelebrityTaskIcon();
    waitUntil([this] { return services().held() == 1; }, "the held background");
    EXPECT_TRUE(showing("INGAME_LOADING_PAGE")) << "a task picture was downloaded";
    services().release();
    waitUntil([] { return !showing("INGAME_LOADING_PAGE"); }, "the end of the chain");

    const DisplayGroupPtr group = store().m_CelebrityData->m_lstofCelebrityVideoUrls.first();
    const QString target = refetch(group->celebrityIconURL.first().celebrityIconURL, group->m_textureIcon);
    // The background is cleared but keeps its link, so the chain can fill it again without a
    // request. That is why the video icon remains the one download counted at the end.
    celebrity->celebrityBGSprite = QImage();
    services().clearLog();
    client().StartRoutine(client().GetCelebrityVideoTextureIcon(group));
    waitUntil([&] { return !group->m_textureIcon.isNull(); }, "the video icon");
    EXPECT_EQ(services().count(target), 1);
    EXPECT_EQ(cacheFile("CelebrityVideo_" + QString::number(group->ID))["url"].toString(),
              group->celebrityIconURL.first().celebrityIconURL);
    waitUntil([&] { return !celebrity->celebrityBGSprite.isNull(); }, "the main chain, from memory");
    EXPECT_EQ(services().count(pictures), 1);
}

TEST_F(ImageChain, EachPictureRoutineFillsItsRecordAndItsOwnFile) {
    CelebrityPtr celebrity;
    TaskPtr found;
    std::tie(celebrity, found) = reachHubTaskWithPicture();
    ASSERT_TRUE(celebrity && found);
    CTask& task = *found;
    const int cid = celebrity->celebrityID;
    const QString ids = QString::number(cid) + "_" + QString::number(task.taskID);

    // Link and field are references into the records. Changing them here changes what the routine
    // reads and fills.
    struct Case {
        QString file;
        QString& link;
        QImage& field;
        std::function<Routine()> start;
    };
    // The last two cases share one link and one field but write to different files, so each
    // routine is checked by its own file name.
    const Case cases[] = {
        {"CelebrityReward_" + QString::number(cid), celebrity->celebrityReward.rewardIconURL,
         celebrity->celebrityRewardSprite, [&] { return client().GetCelebrityRewardTexture(cid); }},
        {"TaskIcon_" + ids, task.taskIcon, task.TextureTaskIcon,
         [&] { return client().GetLiveTaskTextureIcon(cid, task.taskID); }},
        {"CelTaskTexture_" + ids, task.taskIcon, task.TextureTaskIcon,
         [&] { return client().GetCelebrityTaskTexture(cid, task.taskID); }},
    };
    for (const Case& picture : cases) {
        SCOPED_TRACE(picture.file.toStdString());
        ASSERT_FALSE(picture.link.isEmpty());
        const QString original = picture.link;
        const QString target = refetch(picture.link, picture.field);
        services().clearLog();
        client().StartRoutine(picture.start());
        waitUntil([&] { return !picture.field.isNull(); }, "the picture");
        EXPECT_EQ(services().count(target), 1);
        EXPECT_EQ(cacheFile(picture.file)["url"].toString(), picture.link);
        // The routine goes on into the rest of the chain after its picture. The link may be
        // changed back once that has ended, not while it is still being read.
        waitUntil([] { return !showing("INGAME_LOADING_PAGE"); }, "the end of the walk");
        // Without this the next case on the same task would add its number to a link that already
        // carries one.
        picture.link = original;
    }
}

} // namespace
