/*
 * Drives the registration pages through whole journeys and checks how a one-time code is
 * requested, judged and resent. The fixture types numbers and codes into named controls and steps
 * the frame loop; the tests then compare the requests logged by the services, the texts on the
 * page and the stored preferences. A code has to be requested before lastCode() can be typed back,
 * and a later request replaces the earlier code. The ladder that spaces out resends is tested by
 * itself, with time fed in by hand.
 */
#include "backend/network/network_manager.h"
#include "backend/registration/code/resend_ladder.h"
#include "engine/log.h"
#include "platform/pref_store.h"
#include "support/journey.h"

using namespace testing;

namespace {

struct OneTimeCode : Journey {
    void requestCode(const QString& number) {
        waitForPage("REGISTRATION_PAGE");
        run("type m_MobileNumberText " + number);
        step();
        // A complete number is not enough to send: the submit control has to stay away until the
        // toggle has been tapped.
        EXPECT_THAT(controls(), Not(Contains("OnSubmitClick")));
        tap("OnChangeToggle");
        // A second tap while the page leaves must not send a second code.
        run("tap OnSubmitClick");
        run("tap OnSubmitClick");
        waitForPage("REGISTRATION_OTP_PAGE");
    }

    void verify(const QString& code) {
        run("type m_Invisibe_inputfield " + code);
        tap("OnNextClick");
        step(30);
    }
};

} // namespace

TEST_F(OneTimeCode, OnlyTheCodeSentLastRegistersAndOnlyItsNumber) {
    launch({"--layout", "code"});
    QStringList log;
    Log::redirect([&](const QString& line) { log << line; });
    requestCode("9000000001");
    const QString first = services().lastCode();
    EXPECT_EQ(services().last("/getGameOtp").target, "/getGameOtp?uid=9000000001&uot=" + first);
    back();
    // Another number is planted between the two requests. The PlayerID checked at the end must
    // come from the number that got the accepted code, not from this key.
    PrefStore::SetString("SavedMobNo", "9000000009");
    requestCode("9000000002");
    const QString code = services().lastCode();
    // Submit was tapped four times, twice in each request, so a count of two shows that both
    // second taps were dropped.
    EXPECT_EQ(services().count("/getGameOtp"), 2);

    // Three digits are too few to be judged, so not even the error text may appear.
    verify(code.left(3));
    EXPECT_THAT(texts(), Not(Contains(HasText("not right"))));
    // The two codes are drawn independently and can be equal. The first one would then be
    // accepted, so a fixed code is typed in that case.
    verify(first == code ? "1000" : first);
    EXPECT_THAT(texts(), Contains(HasText("not right")));
    EXPECT_FALSE(PrefStore::HasKey("PlayerID"));
    tap("Invisible_butt_click");
    step(30);
    EXPECT_THAT(texts(), Not(Contains(HasText("not right"))));

    // The surplus digit must not spoil a correct code; the page still closes and registers the
    // number.
    verify(code + "7");
    // The redirect writes into a local list, so it has to be taken back before the test returns.
    Log::redirect({});
    EXPECT_FALSE(showing("REGISTRATION_OTP_PAGE"));
    EXPECT_EQ(PrefStore::GetString("PlayerID"), "9000000002");
    EXPECT_FALSE(PrefStore::HasKey("LastOTP"));
    EXPECT_THAT(log, Each(Not(HasText(code))));
    waitForState("TOUCH_TO_START_STATE");
    EXPECT_THAT(analyticsEvents(), IsSupersetOf({"Event_Racing_Change_MobileNumber",
                                                 "Event_Racing_OTP_InValid", "Event_Racing_OTP_Success"}));
}

TEST_F(OneTimeCode, AFailedRequestIsMadeGoodByAResendWhichStartsAWait) {
    services().failOnce("/getGameOtp");
    launch({"--layout", "code"});
    requestCode("9000000001");
    waitForPage("NO_INTERNET_PAGE");
    tap("OnBackClick");
    tap("ResendOTP");
    requestCode("9000000001");
    EXPECT_THAT(texts(), Contains("Request OTP In: 30seconds"));
    EXPECT_THAT(controls(), Not(Contains("ResendOTP")));
    // Thirty seconds at sixty frames a second, the whole first wait, after which the resend
    // control is back.
    step(30 * 60);
    EXPECT_THAT(controls(), Contains("ResendOTP"));
    verify(services().lastCode());
    waitForState("TOUCH_TO_START_STATE");
}

TEST_F(OneTimeCode, CodesDoNotFollowTheSeed) {
    QStringList draws[2];
    for (QStringList& codes : draws) {
        launch();
        // Four codes per launch make it very unlikely that two independent lists agree by chance,
        // which a single code could easily do.
        for (int n = 0; n < 4; ++n) {
            CNetworkManager& client = *CNetworkManager::NetworkManager;
            client.StartRoutine(client.GenerateGameOTP("+91 90"));
            step();
            codes << services().lastCode();
        }
    }
    EXPECT_NE(draws[0], draws[1]);
    // The plus sign and the space of the number arrive as %2B and %20, so neither can be misread
    // in the query.
    EXPECT_EQ(services().last().target, "/getGameOtp?uid=%2B91%2090&uot=" + draws[1].last() + "&ugi=100");
}

TEST_F(OneTimeCode, TheOlderPageJudgesAsOneTypesAndStoresTheEscapedId) {
    launch({"--layout", "older"});
    requestCode("9000000001");
    tap("OnChanegeMobNoClick");
    requestCode("9000000002");
    EXPECT_THAT(texts(), Contains("9000000002"));
    // No button is tapped here. The fourth digit alone brings the verdict, and a wrong code keeps
    // the submit control away.
    run("type m_otp_no 0000");
    step();
    EXPECT_THAT(texts(), Contains(HasText("not right")));
    EXPECT_THAT(controls(), Not(Contains("OnSubmitClick")));

    CNetworkManager& client = *CNetworkManager::NetworkManager;
    // This request bypasses the page to use a number with a plus sign. The page still accepts the
    // resulting code, and the id is stored in its escaped form.
    client.StartRoutine(client.GenerateOTP("+919000002"));
    step();
    run("type m_otp_no " + services().lastCode());
    tap("OnSubmitClick");
    waitForState("SIGN_UP_STATE");
    EXPECT_THAT(pages(), testing::ElementsAre("SignUp_PAGE", "LOCATION_PERM_PAGE"));
    EXPECT_EQ(PrefStore::GetString("PlayerID"), "%2B919000002");
}

TEST(ResendLadder, WaitsGrowAndThenStartOver) {
    // Pairs the length of a wait in seconds with the text shown half a second into it. Fractions
    // are cut off: 31 - 0.5 leaves 30.5 and shows 30 seconds. The fifth start is back at the first
    // length.
    const std::pair<float, const char*> rungs[] = {{31, "Request OTP In: 30seconds"},
                                                   {61, "Request OTP In: 60seconds"},
                                                   {301, "Request OTP In: 5 minutes 0 second "},
                                                   {7200, "Request OTP In: 1 hr 59 minutes 59 second "},
                                                   {31, "Request OTP In: 30seconds"}};
    ResendLadder ladder;
    for (const auto& [length, text] : rungs) {
        ladder.start();
        ladder.advance(0.5);
        EXPECT_EQ(ladder.text(), text);
        // A wait ends once less than a second is left. For 31 the clock now stands at 0.5 + 29.5 =
        // 30 and still waits; a further 0.1 ends it.
        ladder.advance(length - 1.5F);
        EXPECT_TRUE(ladder.waiting());
        ladder.advance(0.1F);
        EXPECT_EQ(ladder.text(), "Resend OTP");
    }
}
