/*
 * Covers the ways banners and tickers appear in the events part of the app. The banner tests enter
 * the hub through EventJourney, open pages by tap or command and compare the page stack, the
 * selected task and the links on show. The ticker tests load a lone widget and step it frame by
 * frame, checking where its copies stand. Banners and tickers both take their data from the
 * celebrity manager that hangs off the global CGameFSM.
 */
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "events/banners/banner_elements.h"
#include "events/store/celebrity_manager.h"
#include "events/tickers/scroll_strip.h"
#include "events/tickers/ticker_builder.h"
#include "support/event_journey.h"
#include "support/scene_test.h"

using namespace testing;

using BellBanners = EventJourney;

TEST_F(BellBanners, EachOpensItsTaskFromAnyEventScreen) {
    reachHub();
    // The bell is tapped again from the page that the previous banner opened, so the second and
    // third rounds start outside the hub. Banner 0 comes last because the check after the loop
    // expects its task, 101, to be selected.
    for (const auto& [banner, page] :
         {std::pair{2, "QR_LIST_PAGE"}, {1, "MAP_LIST_PAGE"}, {0, "GAMEPLAY_CONFIRMATION_PAGE"}}) {
        tap("OnNotificationClick");
        waitForPage("BELL_CLICK_PAGE");
        tap("Bannerclick", banner);
        step(30);
        // The page opened before must be gone: just the banner's target and the HUD may remain.
        EXPECT_THAT(pages(), AllOf(Contains(page), Each(AnyOf(page, "MAIN_HUD_PAGE"))));
    }
    EXPECT_EQ(CGameFSM::S_FSM->m_CelebrityManager->CurrentSelectedTask->taskID, 101);
    back();
    step(30);
    EXPECT_THAT(pages(), ElementsAre("CELEBRITY_ACTIVITY_PAGE", "MAIN_HUD_PAGE"));
}

TEST_F(BellBanners, ALinkNamesATaskOfTheSelectedCelebrityAndOnlyAGameBetweenEvents) {
    reachHub();
    // One leading zero is accepted, as "0301" shows below, but "00301" is refused, as are an empty
    // link, text, an unknown number and a web address.
    for (const char* link : {"", "x", "999", "00301", "https://example.org"})
        EXPECT_FALSE(TaskRoute().readLink(link)) << link;
    EXPECT_TRUE(TaskRoute().readLink("0301"));
    // The same task 301 that was accepted a moment ago is refused once no tournament is live,
    // while the game task 101 still opens.
    CGameFSM::S_FSM->TournamentIsLive = false;
    EXPECT_FALSE(TaskRoute().readLink("301"));
    EXPECT_TRUE(TaskRoute().readLink("101"));
}

using BannerPage = EventJourney;

TEST_F(BannerPage, WalksThroughTheBannersThreeAtATimeAndThenDrawsThem) {
    reachHub();
    const auto open = [this] {
        // Hiding the page first makes the show command a fresh opening, which moves the selection
        // of banners on.
        UIManager::S_UIManager->HidePage(UIPage::MAIN_BANNER_PAGE);
        run("show MAIN_BANNER_PAGE");
        QStringList links;
        for (const auto* banner :
             findInScene<BannerElement>(UIManager::S_UIManager->GetPagebyID(UIPage::MAIN_BANNER_PAGE)))
            links.append(banner->Bannerlink);
        return links;
    };
    QStringList log;
    Log::redirect([&](const QString& line) { log << line; });
    EXPECT_THAT(open(), ElementsAre("101", "201", "301"));
    // The redirect holds a reference to the local log, so it is taken back before that goes out of
    // scope. The lines therefore cover the first opening alone.
    Log::redirect({});
    const QString id = QString::number(CGameFSM::S_FSM->currselectedID);
    const QString groups =
        QString::number(CGameFSM::S_FSM->m_CelebrityManager->m_lstofCelebrityBanner.size());
    EXPECT_THAT(log, AllOf(Contains(HasText("[celbbannercounter " + id + "]")),
                           Contains(HasText("[bannercount 7]")),
                           Contains(HasText("[BANNERCOUNT&&& " + groups + "]")).Times(7),
                           Contains(HasText("[CELBID " + id + "]")).Times(7)));
    // There are seven banners. Two openings of three use up 101, 201, 301 and 202, 302, 203, which
    // leaves 303 as the one not shown yet.
    EXPECT_THAT(open(), ElementsAre("202", "302", "203"));
    QStringList drawn;
    for (int i = 0; i < 10; ++i)
        drawn += open();
    // Ten more openings give 30 links. Their order is left open, but 303 has to turn up among
    // them.
    EXPECT_THAT(drawn, AllOf(SizeIs(30), Contains("303")));

    tap("Bannerclick");
    step(30);
    EXPECT_THAT(pages(),
                AllOf(Not(Contains("MAIN_BANNER_PAGE")),
                      Contains(AnyOf("QR_LIST_PAGE", "MAP_LIST_PAGE", "GAMEPLAY_CONFIRMATION_PAGE"))));
}

using Tickers = SceneTest;

TEST_F(Tickers, AShortOrLongTextDriftsForEverWithoutAGap) {
    // The one text is far narrower than the ticker and the other far wider, as both must fill it
    // without a gap.
    for (const QString& text : {QString("Hi"), QString("Headline ").repeated(40)}) {
        load("Ticker { width: parent.width }");
        CGameFSM::S_FSM->m_CelebrityManager->m_CelebrityData->m_HomeTicker = text;
        auto* ticker = first<UI_TickerScrollInfinityScript>();
        ticker->ssObj->speed = 100;
        ticker->makeelements_fortickertext();
        // Building the elements a second time must replace the first set: the count below is still
        // 3, not 6.
        ticker->makeelements_fortickertext();
        step(2);
        ASSERT_EQ(ticker->ListofElements.size(), 3);
        for (int frame = 0; frame < 170; ++frame) {
            step();
            // Adds up the visible width of the copies, each clipped to the ticker. A gap between
            // them makes the sum smaller than the ticker's width, and an overlap makes it larger.
            qreal covered = 0;
            for (const QQuickItem* copy : std::as_const(ticker->ListofElements))
                covered +=
                    (ticker->mapRectFromItem(copy, copy->boundingRect()) & ticker->boundingRect()).width();
            ASSERT_NEAR(covered, ticker->width(), 0.01) << "frame " << frame;
        }
        // At 100 a frame the 170 checked frames make 17000, and the two frames stepped before the
        // loop carry the strip beyond that.
        EXPECT_LT(ticker->parentTransformOfElements->x(), -17000);
    }
}

TEST_F(Tickers, FewerThanThreeCopiesStandStill) {
    for (const QByteArray copies : {"0", "2"}) {
        load("Ticker { width: parent.width; _maxChildren: " + copies + " }");
        first<UI_TickerScrollInfinityScript>()->makeelements_forcelbtickertext();
        step(10);
        EXPECT_EQ(first<UI_TickerScrollInfinityScript>()->parentTransformOfElements->x(), 0);
    }
}

TEST_F(Tickers, TheMarqueeLoopsAndTheStripWrapsItsLastElementToTheFront) {
    load("Marquee { width: 900; _speed: 1 } TicketStrip { y: 200; width: 1080 }");
    step(90);
    EXPECT_THAT(texts(), Contains(HasText("Winners of the last tournament are - 1.")));
    // 90 frames are 1.5 seconds. At speed 1 the value runs from 0 to 1 in a second and starts
    // over, so it stands near 0.5 in its second round.
    EXPECT_NEAR(first<ScrollbarWidget>()->value(), 0.5, 0.05);

    auto* strip = first<UI_InfinityScrollScript>();
    strip->parentTransformOfElements->setX(strip->parentTransformOfElements->x() + 500);
    strip->scrollBarObj->setValue(0.4F);
    step(3);
    // The element numbered 5 was the last and has moved to the front, which puts the element at
    // index 1 in the middle of the view.
    EXPECT_EQ(strip->ListofElements.first()->indexText->text(), "5");
    EXPECT_TRUE(strip->ListofElements[1]->isInMiddleOfScrollView());
}
