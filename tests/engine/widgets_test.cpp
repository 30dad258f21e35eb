/*
 * Drives widgets through small QML scenes: a test loads markup, sends taps, keys or commands,
 * steps the frames and reads the widgets' state. Time moves with step, at 60 frames to the second,
 * so an animation's result can be worked out from the number of frames.
 */
#include "engine/animator.h"
#include "engine/widgets/scrolling.h"
#include "support/scene_test.h"

using namespace testing;

using Widgets = SceneTest;

TEST_F(Widgets, AClipFollowsScaledTimeAndFiresItsEventOnce) {
    load(R"(id: root
        property int fired: 0
        ClipAnimator {
            Clip {
                name: "Move"; length: 1
                Track { target: root; property: "z"; values: [0, 60]; easing: Easing.Linear }
                ClipEvent { at: 0.25; onFired: root.fired++ }
            }
        })");
    first<Animator>()->play("Move");
    step(30);
    // The first 30 frames are half of the one-second clip, so z is halfway to 60. At scale 0 the
    // next 60 frames must add nothing.
    Time::setTimeScale(0);
    step(60);
    EXPECT_NEAR(scene->z(), 30, 0.01);
    Time::setTimeScale(1);
    step(60);
    EXPECT_EQ(scene->z(), 60);
    EXPECT_FALSE(first<Animator>()->isPlaying());
    EXPECT_EQ(scene->property("fired"), 1);
}

TEST_F(Widgets, MarkupIsShownAsPlainText) {
    // The first label has more than twice the characters of the second. Tags read as markup would
    // enclose no text and leave both labels without width.
    load(R"(Label { text: "<b></b><i></i><u></u>" } Label { text: "<b></b>" })");
    const auto labels = findInScene<TextWidget>(scene);
    EXPECT_GT(labels[1]->preferredWidth(), 100);
    EXPECT_GT(labels[0]->preferredWidth(), 2 * labels[1]->preferredWidth());
}

TEST_F(Widgets, OnlyAnUncoveredEnabledControlTakesATapAndIsScrolledIntoView) {
    load(R"(id: root
        property string tapped
        ActionButton { objectName: "Covered"; text: "A" }
        Scrim {}
        ActionButton { objectName: "Off"; y: 200; interactable: false }
        ScrollPanel {
            y: 400; width: 600; height: 500
            Repeater { model: 30; ActionButton { objectName: "Row"; onClicked: root.tapped += index } }
        })");
    // The button under the scrim and the disabled one are left out, while rows below the panel's
    // visible part are listed.
    EXPECT_EQ(controls(), QStringList(30, "Row"));
    EXPECT_EQ(first<ScrollWidget>()->offset(), 0);
    // Rows count from 0, so with 30 of them index 30 is just past the end.
    for (const char* refused : {"tap Covered", "tap Off", "tap Row 30", "tap Row x", "dance"})
        EXPECT_FALSE(driver().execute(refused)["ok"].toBool()) << refused;
    tap("Row", 27);
    EXPECT_EQ(scene->property("tapped"), "27");
    EXPECT_GT(first<ScrollWidget>()->offset(), 0);
}

TEST_F(Widgets, FieldsTakeKeysAndChoicesAndTheBackKeyClosesAnOpenList) {
    load(R"(TextBox { objectName: "name"; maximumLength: 7 }
        Dropdown { objectName: "age"; y: 200; options: Array.from({ length: 99 }, (_, i) => String(i + 1)) }
        CheckBox { objectName: "terms"; y: 400 })");
    run("type name Zoë van Dam");
    // The limit of 7 counts characters, not bytes: "Zoë van" is exactly 7, though ë takes two
    // bytes in UTF-8.
    EXPECT_EQ(first<InputWidget>()->text(), "Zoë van");
    run("choose age 87");
    EXPECT_EQ(first<DropdownWidget>()->caption(), "87");
    tap("terms");
    EXPECT_TRUE(first<ToggleWidget>()->isOn());

    tap("age");
    back();
    EXPECT_FALSE(first<DropdownWidget>()->open());
    // The first back press is used up by closing the list, so the rest of the app must not see it.
    // The second finds nothing open and gets through.
    EXPECT_FALSE(Input::backPressed());
    back();
    EXPECT_TRUE(Input::backPressed());
}

TEST_F(Widgets, TheCarouselComesToRestOnTheNearestItem) {
    load(R"(Carousel {
        id: carousel; width: 1000; height: 300
        Repeater { parent: carousel.strip; model: 4; Panel { x: index * 700; width: 600; height: 300 } }
    })");
    auto* carousel = first<CarouselWidget>();
    QList<QQuickItem*> cards;
    std::ranges::copy(findInScene<ImageWidget>(scene), std::back_inserter(cards));
    ASSERT_EQ(cards.size(), 4);
    carousel->setItems(cards, 1);
    // Items stand 700 apart, so 400 is past the halfway mark of 350 and the nearest item is now 2,
    // not 1.
    carousel->setOffset(carousel->offset() + 400);
    step(60);
    EXPECT_EQ(carousel->current(), 2);
    EXPECT_NEAR(carousel->xInView(cards[2]), 0, 1);
    carousel->goTo(0);
    step(60);
    EXPECT_NEAR(carousel->xInView(cards[0]), 0, 1);
}
