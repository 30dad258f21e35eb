/*
 * Pins down the frame loop: the order of the component hooks, fixed steps, destruction, routines,
 * pointer edges and the seeded random numbers. A probe component and small routines append words
 * to one shared list, and each test runs frames and compares what has been added. Frame lengths
 * are passed in by hand where time matters, so the results do not depend on the speed of the
 * machine.
 */
#include "engine/loop.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "support/printers.h"

using namespace testing;

namespace {

struct Probe : SceneComponent {
    Probe(QStringList& calls, QQuickItem* parent) : SceneComponent(parent), calls(calls) {}

    void Awake() override { calls << "awake"; }
    void OnEnable() override { calls << "enable"; }
    void Start() override { calls << "start"; }
    void FixedUpdate() override { calls << "fixed"; }
    void Update() override { calls << "update"; }
    void LateUpdate() override { calls << "late"; }
    void OnDisable() override { calls << "disable"; }
    void OnApplicationPause(bool paused) override { calls << (paused ? "pause" : "resume"); }

    QStringList& calls;
};

// The word and the wait are taken by value because the routine outlives the call that starts it,
// and references to temporaries would dangle after the first suspension. The list is a pointer and
// has to outlive the routine.
Routine note(QStringList* calls, QString word, Wait wait) {
    *calls << word + " begins";
    co_await wait;
    *calls << word + " ends";
}

Routine nested(QStringList* calls, Future<QString> reply) {
    Routine inner = note(calls, "inner", Wait::nextFrame());
    co_await inner;
    *calls << co_await reply;
}

struct FrameLoop : Test {
    // Hands over the calls so far and empties the list, so each check covers just the frames since
    // the previous one.
    QStringList take() { return std::exchange(calls, {}); }

    // Members are destroyed in reverse order, so the list and the loop are still there when the
    // root takes the probe down with it.
    QStringList calls;
    Loop loop;
    QQuickItem root;
    Probe* probe = new Probe(calls, &root);
};

} // namespace

TEST_F(FrameLoop, CallsTheHooksInOrderAndOnlyWhileActive) {
    // A hidden component is awakened but not enabled; enable and start wait until it becomes
    // visible.
    root.setVisible(false);
    loop.frame();
    EXPECT_THAT(take(), ElementsAre("awake"));

    root.setVisible(true);
    loop.frame(0.03F);
    EXPECT_THAT(take(), ElementsAre("enable", "start", "fixed", "fixed", "update", "late"));

    loop.setPaused(true);
    // Repeating the same pause state must not call the hook again, so one pause and one resume are
    // expected.
    loop.setPaused(true);
    loop.setPaused(false);
    probe->setRunning(false);
    loop.frame();
    EXPECT_THAT(take(), ElementsAre("pause", "resume", "disable"));
}

TEST_F(FrameLoop, FixedStepsFollowScaledTimeAndTheirCatchUpIsCapped) {
    // At scale 2 a frame of 0.051 seconds is 0.102 seconds of game time and gives five steps,
    // about a fiftieth of a second each. A frame of a full minute would need some 3000 steps and
    // is held to 16.
    for (const auto& [scale, seconds, steps] : {std::tuple{0.0F, 1.0F, 0}, {2, 0.051F, 5}, {1, 60, 16}}) {
        Time::setTimeScale(scale);
        loop.frame(seconds);
        EXPECT_EQ(take().count("fixed"), steps);
    }
}

TEST_F(FrameLoop, ADestroyedObjectIsSilentAtOnceAndGoneAtTheEndOfTheFrame) {
    loop.frame(0);
    probe->StartRoutine(note(&calls, "routine", Wait::nextFrame()));
    take();
    const QPointer<Probe> watched = probe;
    destroyObject(probe);
    // The object still exists here, so pointers held during the frame stay valid, but it no longer
    // counts among the live children.
    EXPECT_TRUE(watched);
    EXPECT_THAT(liveChildren(&root), IsEmpty());
    loop.frame();
    EXPECT_FALSE(watched);
    // The waiting routine is dropped with its owner: its ending is not in the list.
    EXPECT_THAT(take(), ElementsAre("disable"));
}

TEST_F(FrameLoop, RoutinesStartAtOnceAndWaitOnTheEnginesTime) {
    // A hidden probe adds no update calls to the list, and its routines run all the same.
    probe->setVisible(false);
    loop.frame();
    take();
    Time::setTimeScale(0);
    probe->StartRoutine(note(&calls, "scaled", Wait::seconds(1)));
    probe->StartRoutine(note(&calls, "last", Wait::endOfFrame()));
    probe->StartRoutine(note(&calls, "real", Wait::realSeconds(1)));
    EXPECT_THAT(take(), ElementsAre("scaled begins", "last begins", "real begins"));
    // Two real seconds pass while the scale is zero, so the scaled wait does not move. The
    // end-of-frame wait comes last although it was started before the real one.
    loop.frame(2);
    EXPECT_THAT(take(), ElementsAre("real ends", "last ends"));
    Time::setTimeScale(1);
    // The scaled second starts counting now: 0.9 is not enough, and 0.9 + 0.2 is.
    loop.frame(0.9F);
    EXPECT_THAT(take(), IsEmpty());
    loop.frame(0.2F);
    EXPECT_THAT(take(), ElementsAre("scaled ends"));
}

TEST_F(FrameLoop, ARoutineAwaitsAnotherAndAReplyIsDeliveredInAFrame) {
    probe->setVisible(false);
    const Future<QString> reply;
    probe->StartRoutine(nested(&calls, reply));
    loop.frame();
    loop.frame();
    // Resolving does not run the waiting routine on the spot. The reply is missing from the next
    // check and appears after one more frame.
    reply.resolve("reply");
    EXPECT_THAT(take(), ElementsAre("inner begins", "awake", "inner ends"));
    loop.frame();
    EXPECT_THAT(take(), ElementsAre("reply"));
}

TEST_F(FrameLoop, ATapBetweenTwoFramesShowsBothOfItsEdges) {
    // Press and release both arrive before a frame has run. They are spread over two frames, so
    // code that polls once a frame misses neither.
    loop.input().feedPointer(true, {});
    loop.input().feedPointer(false, {});
    for (const auto& expected :
         {std::tuple{true, true, false}, {false, false, true}, {false, false, false}}) {
        loop.frame();
        EXPECT_EQ(std::tuple(Input::pointerPressed(), Input::pointerHeld(), Input::pointerReleased()),
                  expected);
    }
}

TEST(Chance, TheSeedDecidesEveryDraw) {
    const auto draws = [](quint64 seed) {
        Random::seed(seed);
        QList<int> numbers(50);
        std::ranges::generate(numbers, [] { return Random::range(1, 4); });
        return numbers;
    };
    EXPECT_EQ(draws(7), draws(7));
    // These seeds differ above the lower 32 bits, so cutting the seed to 32 bits would make the
    // draws equal.
    EXPECT_NE(draws(7), draws(7 + (quint64(1) << 32)));
    // The upper bound of range(1, 4) is excluded. Fifty draws are plenty for 1, 2 and 3 all to
    // turn up.
    EXPECT_THAT(draws(7), AllOf(Each(AllOf(Ge(1), Le(3))), IsSupersetOf({1, 2, 3})));
}
