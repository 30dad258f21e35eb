/*
 * Checks when the welcome, tournament and link videos start, when they may be left and where the
 * user lands afterwards. Two clocks are at work: step moves the app's own time, while the media
 * backend delivers its frames in real time, so the tests step for the former and poll with
 * eventually() for the latter. The preference firsttimevideo decides whether a welcome video
 * counts as a first viewing, which offers no control to leave it.
 */
#include "account/account_journey.h"
#include "core/video/video_player.h"
#include "engine/scene_object.h"
#include "engine/widgets/picture.h"
#include "support/warnings.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace testing;

namespace {

class Video : public AccountJourney {
protected:
    // Takes the first player found below the page and dereferences it at once, so the page must
    // hold one.
    static VideoPlayer& playerOf(UIPage::EUIPageId key) {
        return *findInScene<VideoPlayer>(&page<UIPage>(key)).first();
    }

    // Returns void because ASSERT_EQ compiles only in such a function.
    void firstViewing() {
        PrefStore::SetInt("firsttimevideo", 0);
        press("OnSettingClick OnTutorialClick");
        ASSERT_EQ(state(), "CELEBRITY_WELCOME_VIDEO_STATE");
    }

    /// The media backend works on the wall clock, so this lets no frame pass.
    bool eventually(const std::function<bool()>& condition) {
        // Gives up after 20 seconds. Between looks, a step of 0 lets the app work without moving
        // its time on.
        for (const QDeadlineTimer patience(20000); !condition() && !patience.hasExpired(); QThread::msleep(5))
            run("step 0");
        // Asks once more, so a condition met just as the time ran out still counts.
        return condition();
    }
};

TEST_F(Video, TheFirstViewingIsPlayedAndEndsOnlyWithItsLength) {
    openHub();
    firstViewing();
    const VideoPlayer& video = playerOf(UIPage::WELCOME_VIDEOREWARD_PAGE);
    EXPECT_TRUE(eventually([&] { return !video.image->empty(); })) << "no frame arrived";
    const QImage first = video.image->texture();
    EXPECT_TRUE(eventually([&] { return video.image->texture() != first; })) << "the picture stood still";
    press("back");
    EXPECT_EQ(state(), "CELEBRITY_WELCOME_VIDEO_STATE");
    EXPECT_THAT(controls(), IsEmpty());

    // The same 600 steps that change nothing during the pause end the video after it, so paused
    // time must not count towards its length.
    run("pause");
    step(600);
    EXPECT_EQ(state(), "CELEBRITY_WELCOME_VIDEO_STATE");
    run("resume");
    step(600);
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");
    EXPECT_FALSE(video.isPlaying());
}

TEST_F(Video, AClipThatCannotBePlayedTrapsNobody) {
    openHub();
    const ExpectedWarnings backendComplaints;
    // The source has to be replaced before the page is opened. A first viewing has no way out of
    // its own, so the failure itself must lead back to the hub.
    playerOf(UIPage::WELCOME_VIDEOREWARD_PAGE).source = QUrl("qrc:/assets/videos/missing.webm");
    PrefStore::SetInt("firsttimevideo", 0);
    press("OnSettingClick OnTutorialClick");
    waitForState("CELEBRITY_ACTIVITY");
}

TEST_F(Video, ALaterViewingReturnsToItsTabOrElseToTheHub) {
    openHub();
    // The rounds build on each other, each starting where the last one ended. The edit page is no
    // tab to return to, so the third ends at the hub.
    for (const auto& [road, end] : {std::pair{"OnProfileClick", "PLAYER_PROFILE_STATE"},
                                    {"OnLeaderBoardClick", "LEADERBOARD_STATE"},
                                    {"OnProfileClick OnEditClick", "CELEBRITY_ACTIVITY"}}) {
        press(road);
        press("OnSettingClick OnTutorialClick");
        EXPECT_THAT(controls(), ElementsAre("OnBackClick"));
        press("back");
        EXPECT_EQ(state(), end);
    }
}

TEST_F(Video, TheTournamentVideoCanBeClosedAtItsEndAndFromThenOnAtOnce) {
    openHub();
    press("OnVideoRewardclick back");
    EXPECT_EQ(state(), "INSTRUCTION_VIDEO_STATE");
    EXPECT_THAT(controls(), IsEmpty());
    // Once the video is over, OnCloseClick appears. The second viewing is closed with no skip
    // before it.
    run("skip");
    press("OnCloseClick OnVideoRewardclick OnCloseClick");
    EXPECT_EQ(state(), "CELEBRITY_ACTIVITY");
}

TEST_F(Video, OneLinkPlayerWaitsOnceAndTheOtherUntilItsVideoIsPrepared) {
    const QString link = services().address() + "/media/videos/instruction.webm";
    openHub({"--video-link", link, "--stream-link", link});
    const ExpectedWarnings backendComplaints;
    // Held before either page opens, so neither player can have its video yet. After 320 steps the
    // one on CELEBRITY_PAGE counts as playing all the same, while the other still waits to be
    // prepared.
    services().fail("/media/videos", Fault::hold());
    run("show CELEBRITY_PAGE");
    run("show INSTRUCTION_VIDEOREWARD_PAGE");
    const VideoPlayer& stream = playerOf(UIPage::INSTRUCTION_VIDEOREWARD_PAGE);
    run("step 320");
    EXPECT_TRUE(playerOf(UIPage::CELEBRITY_PAGE).isPlaying());
    EXPECT_FALSE(stream.isPlaying());

    services().release();
    ASSERT_TRUE(eventually([&] { return stream.isPrepared(); }));
    run("step 300");
    EXPECT_TRUE(stream.isPlaying());
    EXPECT_TRUE(eventually([&] { return !stream.image->empty(); }));
}

} // namespace
