/*
 * Checks the rules that sort, score and roll over the tasks of a celebrity programme. The small
 * builders make tasks and celebrities in memory. The first two tests use a document alone, while
 * ProgrammeRules launches the app and replaces the data in its global store. There follow()
 * installs a programme, resets the profile and enters the activity state, after which the tests
 * read the sorted lists, the scores and the hub rows. Since store, profile and state machine are
 * shared, follow() has to run before anything that relies on the current celebrity's tasks.
 */
#include "backend/profile/pending_result.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "events/hub/hub_page.h"
#include "events/store/celebrity_manager.h"
#include "support/journey.h"

namespace {

using Status = CTask::etaskStatus;

constexpr const char* nearby = "19.0,72.9";
constexpr const char* faraway = "28.6;77.2";

// Kind is encoded in the fields: the game builder passes marker 1, check-ins and codes pass 0, and
// a code task also has a non-empty code. The 10 bonus points are the base of the scores expected
// further down.
TaskPtr task(int id, float marker, const QString& place = {}, const QString& code = {}) {
    auto made = std::make_shared<CTask>();
    made->taskID = id;
    made->taskScore = marker;
    made->taskLocation = place;
    made->taskQRCode = code;
    made->taskBonusPoints = 10;
    return made;
}

TaskPtr game(int id) {
    return task(id, 1);
}
TaskPtr checkin(int id, const QString& place = nearby) {
    return task(id, 0, place);
}
TaskPtr qr(int id, const QString& place = nearby) {
    return task(id, 0, place, "code");
}

CelebrityPtr celebrity(int id, const QList<TaskPtr>& tasks = {}) {
    auto made = std::make_shared<CCelebrity>();
    made->celebrityID = id;
    made->m_celebrityActiveTaskList = tasks;
    made->celebrityQRCount = 3;
    made->celebrityCheckinCount = 2;
    return made;
}

// Both ends belong to the window: a time equal to the end is still ongoing, and one second later
// is completed. The fourth case lies past its end yet before its start, and the start wins. A
// wrongly ordered date, an empty end or a current time without its clock part gives not started,
// not an error.
TEST(CelebrityDocument, WindowsIncludeBothEndsAndABadDateMeansNotStarted) {
    const struct {
        const char* start;
        const char* end;
        const char* now;
        Status status;
    } cases[] = {
        {"03/08/2026 02:30:00", "03/09/2026 00:00:00", "03/08/2026 02:30:00", Status::OnGoing},
        {"03/08/2026 02:30:00", "03/09/2026 00:00:00", "03/09/2026 00:00:00", Status::OnGoing},
        {"03/08/2026 02:30:00", "03/09/2026 00:00:00", "03/09/2026 00:00:01", Status::Completed},
        {"03/08/2026 02:30:00", "03/01/2026 00:00:00", "03/05/2026 00:00:00", Status::YetToStarted},
        {"2026-03-01 00:00:00", "03/09/2026 00:00:00", "03/05/2026 00:00:00", Status::YetToStarted},
        {"03/01/2026 00:00:00", "", "03/05/2026 00:00:00", Status::YetToStarted},
        {"03/01/2026 00:00:00", "03/09/2026 00:00:00", "03/05/2026", Status::YetToStarted},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.start) + " - " + each.end + " at " + each.now);
        const TaskPtr only = game(1);
        const CelebrityPtr host = celebrity(7, {only});
        // Celebrity and task get the same window, so a single case checks both the event's answer
        // and the task's status.
        host->celebrityEventStartTime = only->taskStartDateTime = each.start;
        host->celebrityEventEndTime = only->taskEndDateTime = each.end;
        CCelebrityData document;
        document.m_lstOfCelebrity = {host};
        document.m_serverTime = each.now;
        // Must come before the status check: this is the one call made on the document, and the
        // task's status is read as it leaves it.
        EXPECT_EQ(document.CheckForEventStarted(7), each.status == Status::OnGoing);
        EXPECT_EQ(only->m_eTaskStatus, each.status);
    }
}

TEST(CelebrityDocument, OnlyTheFiveNamedCelebritiesGetDisplayGroups) {
    CCelebrityData document;
    // Ids 6 and 0 yield no group, 2 yields one each time it occurs and 5 yields the last, so five
    // entries become three names in their original order.
    for (const int id : {6, 2, 0, 2, 5})
        document.m_lstofAssets.emplace_back().celebrityIconURL.emplace_back().celebrityID = id;
    document.makeCelebrityVideoURLs();
    QStringList names;
    // The const view keeps the loop from detaching the list, which Qt containers may do when
    // iterated through a non-const object.
    for (const DisplayGroupPtr& group : std::as_const(document.m_lstofCelebrityVideoUrls))
        names += group->Name;
    EXPECT_EQ(names, (QStringList{"Pelumo", "Pelumo", "Zintra"}));
}

/// The app at its splash page, with a programme put straight into the store.
class ProgrammeRules : public Journey {
protected:
    void SetUp() override { launch(); }

    static CGameFSM& fsm() { return *CGameFSM::S_FSM; }
    static CCelebrityManager& store() { return *fsm().m_CelebrityManager; }
    static CUserProfile& profile() { return *fsm().m_userprofile; }

    static void follow(const QList<TaskPtr>& tasks) {
        store().m_CelebrityData->m_lstOfCelebrity = {celebrity(1, tasks)};
        store().m_CelebrityData->m_noScanTaskMultiplier = 20;
        store().m_CelebrityData->m_noLocationMultiplier = 50;
        fsm().currselectedID = 1;
        // The profile is emptied before the follower entry is added; the other way round the entry
        // would be wiped and the celebrity not followed.
        profile() = {};
        profile().AddCelebrityFollowerData(1);
        fsm().ChangeToCelebrityActivity();
    }

    // Finishes the task with -1 as the score, so the value returned comes from the task's own
    // points and the reductions for reach, not from the argument.
    static qint64 scoreOf(int taskID) {
        store().CurrentSelectedTask = store().getCelebrityTask(1, taskID);
        fsm().sendScoreToGPlay(-1);
        return fsm().cur_taskScore;
    }
};

TEST_F(ProgrammeRules, TasksAreSortedByKindAndBannersByOwner) {
    // The lists hold 2 + 1 + 1 entries for five tasks, and they differ from the counts for both
    // games and check-ins. A list's size therefore can't stand in for its count.
    follow({game(1), task(2, 0.5F), checkin(3), qr(4), task(5, 0)});
    EXPECT_EQ(store().m_currentCelebrityGameTask.size(), 2);
    EXPECT_EQ(store().getCelebrityGameCount(1), 1);
    EXPECT_EQ(store().m_currentCelebrityLocationTask.size(), 1);
    EXPECT_EQ(store().getCelebrityLocationCount(1), 2);
    EXPECT_EQ(store().m_currentCelebrityQRTask.size(), 1);

    // The second celebrity sits at index 1 of the banner list. Owner 7 matches no celebrity in the
    // store.
    store().m_CelebrityData->m_lstOfCelebrity += celebrity(99998);
    for (const int owner : {0, 1, 7, 99998})
        store().m_CelebrityData->m_lstofBanners.emplace_back(std::make_shared<CBanner>())->celebrityID =
            owner;
    store().AddBannerData();
    EXPECT_EQ(store().m_HomeBanner.m_lstOfDynamicBanner.size(), 1);
    EXPECT_EQ(store().m_lstofCelebrityBanner[0].m_lstOfDynamicBanner.size(), 1);
    EXPECT_EQ(store().m_lstofCelebrityBanner[1].m_lstOfDynamicBanner.size(), 0);
    EXPECT_EQ(store().m_lstofCelebrityBanner[1].m_lstOfStaticBanner.size(), 1);
}

TEST_F(ProgrammeRules, OnlyAGamesBestCountsAndARollOverKeepsTheTotals) {
    follow({game(1), qr(2), qr(3)});
    // Only the best of 500, 300 and 700 counts. With 1000 for the code task that makes 1700, and
    // the result for task 99, which the programme lacks, adds nothing. The game still isn't done,
    // so it can be played again.
    for (const int score : {500, 300, 700})
        profile().setUserResultOfTask(1, 1, score);
    profile().setUserResultOfTask(1, 2, 1000);
    profile().setUserResultOfTask(1, 99, 1000);
    EXPECT_EQ(profile().getUserCelebrityScore(1), 1700);
    EXPECT_FALSE(profile().hasDone(1, 1));
    EXPECT_EQ(profile().GetTaskScoresExceptSpecifiedTask(1, 2), 700);

    profile().TournamentStartData = {2, 0};
    // The old celebrity's 1700 points and two finished tasks move into the running totals, while
    // the follow and the start location are cleared.
    profile().AddAllDataOfPerviousCelebrityIntoProfile();
    EXPECT_EQ(profile().m_CummulativeScore, 1700);
    EXPECT_EQ(profile().m_TotalTaskCompleted, 2);
    EXPECT_EQ(profile().m_TournamentParticipated, 1);
    EXPECT_FALSE(fsm().hasSetStartLocation());
    EXPECT_FALSE(profile().follows(1));
}

TEST_F(ProgrammeRules, TasksBeyondThoseInReachGiveWhatTheCompensationHasNotPaid) {
    follow({game(1), game(2), qr(3), qr(4, faraway), checkin(5), checkin(6), checkin(7), checkin(8, "?")});
    EXPECT_EQ(fsm().QRTaskCompensationAdder(), 0) << "never counted";

    // The user stands 0.1 degrees of latitude, about 11 km, from the near tasks. One of the two
    // codes is in reach. Three check-ins are too, but the celebrity's check-in count of 2 limits
    // them.
    fsm().setUserProfileTournamentTaskStatus(UserCurrentLocation{19.1, 72.9});
    EXPECT_EQ(profile().TournamentStartData.m_numberOfQrTasksAvailable, 1);
    EXPECT_EQ(profile().TournamentStartData.m_numberOfCheckinTasksAvailable, 2) << "capped";
    store().CurrentSelectedTask = store().getCelebrityTask(1, 1);
    // Three codes are promised and one is in reach, so two are missing. Each is worth 20 percent
    // of 10 points, which is 2, and the 4 points are shared by two games.
    EXPECT_FLOAT_EQ(fsm().getScoreAdderBasedOnTaskAvailability(), 2)
        << "two missing at 2 each, over two games";

    // Braces evaluate the calls from left to right, so the tasks finish in this order. A task
    // within the counted reach pays 1000; the second code pays 20 percent less and the third
    // check-in 50 percent less, matching the two multipliers.
    EXPECT_EQ((QList{scoreOf(3), scoreOf(4)}), (QList<qint64>{1000, 800}));
    EXPECT_EQ((QList{scoreOf(5), scoreOf(6), scoreOf(7)}), (QList<qint64>{1000, 1000, 500}));
}

TEST_F(ProgrammeRules, ARewardThatTwoCelebritiesShareIsFetchedOnce) {
    const QList<CelebrityPtr> celebrities{celebrity(1), celebrity(2), celebrity(3)};
    // Celebrities 1 and 2 share reward 7 and celebrity 3 has reward 8. Two requests must therefore
    // serve three celebrities, each of which still gets its own downloaded mark.
    for (const CelebrityPtr& owner : celebrities)
        owner->celebrityRewardID = owner->celebrityID == 3 ? 8 : 7;
    store().m_CelebrityData->m_lstOfCelebrity = celebrities;
    fsm().GetRewardDataForCelebrity();
    waitUntil(
        [&] {
            return std::ranges::all_of(celebrities, [](const CelebrityPtr& owner) {
                return owner->celebrityReward.m_DataDownloaded;
            });
        },
        "every reward");
    EXPECT_EQ(services().count("/getDRAVReward"), 2);
}

TEST_F(ProgrammeRules, WithoutATaskNothingIsCreditedOrSent) {
    follow({qr(1)});
    fsm().sendScoreToGPlay(-1);
    // Gives a stray request a few frames to go out before the counts are read.
    step(5);
    EXPECT_FALSE(PendingResult::exists());
    EXPECT_EQ(services().count(), 0);
}

TEST_F(ProgrammeRules, TheHubSetsItsRowsUpFromTheFirstThreeTasks) {
    const struct {
        QList<TaskPtr> tasks;
        QStringList headings;
    } cases[] = {
        {{game(1)}, {"GAMES", "COMING SOON", "COMING SOON"}},
        {{game(1), checkin(2), checkin(3), qr(4)}, {"GAMES", "CHECK-IN", "COMING SOON"}},
        {{qr(1), qr(2), qr(3), checkin(4)}, {"GAMES", "CHECK-IN", "QR TASK"}},
    };
    const auto* hub =
        UIManager::S_UIManager->GetPagebyID<CCelebrityActivityUIPage>(UIPage::CELEBRITY_ACTIVITY_PAGE);
    for (const auto& each : cases) {
        // An empty programme in between keeps rows set up for the previous case from passing for
        // this one's. In the second case the code task is fourth, so it doesn't open the third
        // row.
        follow({});
        follow(each.tasks);
        QStringList headings;
        for (const CActivity* row : hub->listofactivity) {
            headings += row->Heading_text->text();
            EXPECT_EQ(row->Activity_butt->interactable(), headings.last() != "COMING SOON");
        }
        EXPECT_EQ(headings, each.headings);
        step();
        EXPECT_EQ(texts().count("Not offered in this event"), each.headings.count("COMING SOON"));
        EXPECT_FALSE(texts().contains("Back with the next live event"));
    }
}

} // namespace
