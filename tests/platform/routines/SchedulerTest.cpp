/*
 * Runs coroutine routines on a scheduler whose time the tests move by hand, and checks when they
 * start, resume, end and are destroyed. Run takes a routine to its first wait, Step resumes those
 * whose wait is over, and the handle from Run cancels a routine or tells whether it still runs.
 * Routines write to a shared trace, which shows the order of their steps, and a mark in a
 * routine's frame shows when that frame is destroyed. Further tests count waits in frames, call
 * the scheduler from inside a step, throw out of routines and let a routine own the object it
 * belongs to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routines/Scheduler.h"

namespace routines {
namespace {

using Trace = std::vector<std::string>;

// Records the steps of a routine: before its wait and after it.
Routine WaitThenRecord(Trace& trace, std::string name, Wait wait) {
    // The name and the wait are parameters by value and live in the coroutine's frame; the trace
    // is a reference and has to outlive the routine.
    trace.push_back(name + " starts");
    co_await wait;
    trace.push_back(name + " resumes");
}

// Marks in `ended` when the frame that owns it is destroyed, so a test can see a frame go.
struct EndMark {
    bool& ended;
    ~EndMark() { ended = true; }
};

// The loop never ends by itself, so `ended` turns true only when the suspended frame is destroyed
// and takes the mark with it.
Routine WaitForever(bool& ended) {
    EndMark mark{ended};
    for (;;) {
        co_await WaitFrame();
    }
}

// Steps the scheduler until the trace reaches `size` entries; returns the number of steps taken.
int StepsUntil(Scheduler& scheduler, const Trace& trace, std::size_t size, float deltaTime) {
    int steps = 0;
    // The limit of 100 makes a routine that never resumes fail its test instead of hanging it.
    while (trace.size() < size && steps < 100) {
        scheduler.Step(deltaTime);
        ++steps;
    }
    return steps;
}

struct WaitCase {
    const char* name;
    Wait wait;
    float frameTime;
    // Counted from 1: the call of Step in which the routine goes on.
    int resumingStep;
};

class SchedulerWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SchedulerWaitTest, FirstStepRunsInsideRunAndTheNextWhenTheWaitIsOver) {
    const WaitCase& c = GetParam();
    Scheduler scheduler;
    Trace trace;

    const RoutineHandle handle = scheduler.Run(WaitThenRecord(trace, "r", c.wait));

    EXPECT_EQ(trace, Trace{"r starts"});
    EXPECT_TRUE(scheduler.IsRunning(handle));
    // "r starts" is already in the trace, so the second entry comes with the step that ends the
    // wait.
    EXPECT_EQ(StepsUntil(scheduler, trace, 2, c.frameTime), c.resumingStep);
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

// A wait is over once the steps add up to it: 4 * 0.125 reaches 0.5 exactly, while 0.13 is missed
// by one step of 0.125 and met by two. Thirty sixtieths have to count as half a second despite
// float rounding. Zero, negative and NaN times still take one step, as does a frame of no time.
INSTANTIATE_TEST_SUITE_P(Waits, SchedulerWaitTest,
                         ::testing::Values(WaitCase{"HalfSecondAtEighths", WaitSeconds(0.5f), 0.125f, 4},
                                           WaitCase{"JustOverAFrame", WaitSeconds(0.13f), 0.125f, 2},
                                           WaitCase{"SixtiethFrames", WaitSeconds(0.5f), 1.0f / 60.0f, 30},
                                           WaitCase{"LongFrame", WaitSeconds(2.0f), 3.0f, 1},
                                           WaitCase{"ZeroSeconds", WaitSeconds(0.0f), 0.125f, 1},
                                           WaitCase{"NegativeSeconds", WaitSeconds(-1.0f), 0.125f, 1},
                                           WaitCase{"NotANumber", WaitSeconds(std::nanf("")), 0.125f, 1},
                                           WaitCase{"OneFrame", WaitFrame(), 0.125f, 1},
                                           WaitCase{"OneFrameOfNoTime", WaitFrame(), 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where in a frame a wait begins: before the scheduler's step (input, the frame's updates), inside
// it (a routine resumed there), or after it (tweens, the views).
enum class FramePoint { BeforeTheStep, InsideTheStep, AfterTheStep };

// A frame loop in miniature, as an engine runs one: a frame begins (its number grows), then work
// runs before the scheduler's step, the step runs, and more work runs after it.
class FrameLoop {
public:
    // Begins a wait at `point` of the next frame, then runs frames until the wait is over. Returns
    // the frames from the one in which the wait began to the one in which its routine resumed.
    std::int64_t FramesOfAWait(FramePoint point, Wait wait, float frameTime) {
        // Started before the first frame, this routine resumes in that frame's step and begins the
        // measured wait there.
        if (point == FramePoint::InsideTheStep)
            _scheduler.Run(WaitFrameThenMeasure(wait));
        RunFrame(frameTime, point == FramePoint::BeforeTheStep ? wait : std::optional<Wait>{},
                 point == FramePoint::AfterTheStep ? wait : std::optional<Wait>{});
        // -1 stands for "not resumed yet". Should the wait outlast 1000 frames, the result is
        // negative and matches no case.
        while (_resumedIn < 0 && _frame < 1000)
            RunFrame(frameTime, {}, {});
        return _resumedIn - _waitedIn;
    }

private:
    void RunFrame(float frameTime, std::optional<Wait> before, std::optional<Wait> after) {
        // The number grows before any work, so work before, inside and after the step belongs to
        // the same frame.
        ++_frame;
        if (before)
            _scheduler.Run(Measure(*before));
        _scheduler.Step(frameTime);
        if (after)
            _scheduler.Run(Measure(*after));
    }

    Routine Measure(Wait wait) {
        // Runs inside Run, up to the wait, and so notes the frame in which the routine was
        // started.
        _waitedIn = _frame;
        co_await wait;
        _resumedIn = _frame;
    }

    Routine WaitFrameThenMeasure(Wait wait) {
        // Resumes inside the next step, which is what places the measured wait there.
        co_await WaitFrame();
        _waitedIn = _frame;
        co_await wait;
        _resumedIn = _frame;
    }

    std::int64_t _frame = 0;
    std::int64_t _waitedIn = -1;
    std::int64_t _resumedIn = -1;
    // The scheduler reads the frame number through this function. It is declared last and so
    // destroyed first, while the counter still exists; the captured `this` ties it to this very
    // object.
    Scheduler _scheduler{[this] { return _frame; }};
};

// A wait begun before the step of frame 1 sees that step at once, yet it must not count: half a
// second then ends in frame 31, 30 frames on. Begun after the step, the wait meets its first step
// in frame 2 and ends in frame 31 too.
TEST(SchedulerFrameTest, AWaitLastsItsTimeWhereverInTheFrameItBegins) {
    constexpr float kSixtieth = 1.0f / 60.0f;
    const struct {
        const char* name;
        FramePoint point;
        Wait wait;
        float frameTime;
        std::int64_t frames;
    } cases[] = {
        {"half a second before the step", FramePoint::BeforeTheStep, WaitSeconds(0.5f), kSixtieth, 30},
        {"half a second inside the step", FramePoint::InsideTheStep, WaitSeconds(0.5f), kSixtieth, 30},
        {"half a second after the step", FramePoint::AfterTheStep, WaitSeconds(0.5f), kSixtieth, 30},
        {"two seconds before the step", FramePoint::BeforeTheStep, WaitSeconds(2.0f), kSixtieth, 120},
        {"two seconds after the step", FramePoint::AfterTheStep, WaitSeconds(2.0f), kSixtieth, 120},
        {"eighths before the step", FramePoint::BeforeTheStep, WaitSeconds(0.5f), 0.125f, 4},
        {"eighths inside the step", FramePoint::InsideTheStep, WaitSeconds(0.5f), 0.125f, 4},
        {"a frame before the step", FramePoint::BeforeTheStep, WaitFrame(), kSixtieth, 1},
        {"a frame inside the step", FramePoint::InsideTheStep, WaitFrame(), kSixtieth, 1},
        {"a frame after the step", FramePoint::AfterTheStep, WaitFrame(), kSixtieth, 1},
        {"no time before the step", FramePoint::BeforeTheStep, WaitSeconds(0.0f), kSixtieth, 1},
    };
    for (const auto& c : cases) {
        // A new loop for each case, as the frame numbers and the resumed mark carry over between
        // calls.
        FrameLoop loop;
        EXPECT_EQ(loop.FramesOfAWait(c.point, c.wait, c.frameTime), c.frames) << c.name;
    }
}

TEST(SchedulerTest, TimeCountsFromTheStepInWhichTheWaitBegan) {
    Scheduler scheduler;
    Trace trace;
    // The trace is passed as a parameter, not captured: a coroutine's frame keeps its parameters,
    // while captures stay in the lambda object.
    auto twoWaits = [](Trace& t) -> Routine {
        co_await WaitSeconds(0.25f);
        t.push_back("first wait over");
        co_await WaitSeconds(0.25f);
        t.push_back("second wait over");
    };
    scheduler.Run(twoWaits(trace));

    EXPECT_EQ(StepsUntil(scheduler, trace, 1, 0.125f), 2);
    // The second wait begins inside the second step and gets nothing of that step's time, so it
    // needs two more steps of 0.125.
    EXPECT_EQ(StepsUntil(scheduler, trace, 2, 0.125f), 2);
}

TEST(SchedulerTest, RoutineThatEndsInItsFirstStepIsNotRunning) {
    Scheduler scheduler;
    auto immediate = [](int& runs) -> Routine {
        ++runs;
        // Makes the lambda a coroutine; it has no wait, so Run takes it to its end.
        co_return;
    };
    int runs = 0;

    const RoutineHandle handle = scheduler.Run(immediate(runs));

    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    scheduler.Step(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST(SchedulerTest, DueRoutinesStepInTheOrderTheyWereStarted) {
    Scheduler scheduler;
    Trace trace;
    const RoutineHandle first = scheduler.Run(WaitThenRecord(trace, "a", WaitFrame()));
    scheduler.Run(WaitThenRecord(trace, "b", WaitFrame()));
    scheduler.Cancel(first);
    // Takes the slot that the cancelled routine freed, ahead of b's.
    scheduler.Run(WaitThenRecord(trace, "c", WaitFrame()));

    scheduler.Step(0.1f);

    // The order follows the starts, not the slots: b resumes before c although c took the earlier
    // slot.
    EXPECT_EQ(trace, (Trace{"a starts", "b starts", "c starts", "b resumes", "c resumes"}));
}

TEST(SchedulerTest, CancelEndsTheRoutineAndDestroysItsFrame) {
    Scheduler scheduler;
    bool ended = false;
    const RoutineHandle handle = scheduler.Run(WaitForever(ended));

    scheduler.Cancel(handle);

    // The frame goes within Cancel itself, before another step is taken.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    // A step after the cancel must not touch the destroyed frame.
    scheduler.Step(0.1f);
}

TEST(SchedulerTest, CancelOfAnEmptyOrEndedHandleDoesNothing) {
    Scheduler scheduler;
    Trace trace;
    bool ended = false;
    const RoutineHandle finished = scheduler.Run(WaitThenRecord(trace, "finished", WaitFrame()));
    scheduler.Step(0.1f);
    const RoutineHandle cancelled = scheduler.Run(WaitForever(ended));
    scheduler.Cancel(cancelled);
    // Takes the slot that the ended routines used.
    bool laterEnded = false;
    const RoutineHandle later = scheduler.Run(WaitForever(laterEnded));

    // The old handles may name a slot that `later` now uses, so a handle has to tell its own
    // routine from a later one in the same slot.
    scheduler.Cancel(RoutineHandle{});
    scheduler.Cancel(finished);
    scheduler.Cancel(cancelled);

    EXPECT_FALSE(laterEnded);
    EXPECT_TRUE(scheduler.IsRunning(later));
    EXPECT_FALSE(scheduler.IsRunning(RoutineHandle{}));
}

// A delay that a second request re-arms: the first routine is cancelled, only the second one's step runs.
TEST(SchedulerTest, RearmedDelayRunsOnlyTheLatestStep) {
    Scheduler scheduler;
    Trace trace;
    // Without the cancel this one would resume at 0.5, in the second step. The second delay begins
    // at 0.25 and is due at 0.75, in the third.
    RoutineHandle delay = scheduler.Run(WaitThenRecord(trace, "first", WaitSeconds(0.5f)));
    scheduler.Step(0.25f);

    scheduler.Cancel(delay);
    delay = scheduler.Run(WaitThenRecord(trace, "second", WaitSeconds(0.5f)));
    scheduler.Step(0.25f);
    scheduler.Step(0.25f);

    EXPECT_EQ(trace, (Trace{"first starts", "second starts", "second resumes"}));
    EXPECT_FALSE(scheduler.IsRunning(delay));
}

// Routines that use the scheduler from inside their own steps.
class SchedulerFromInsideTest : public ::testing::Test {
protected:
    Routine CancelSelfOnNextFrame() {
        // The wait lets Run return first, so that the test has stored the handle in `self` before
        // it is used.
        co_await WaitFrame();
        trace.push_back("cancels itself");
        // The routine is executing at this moment, so its frame cannot go yet: the lines up to the
        // next wait still run, although the handle already counts as ended.
        scheduler.Cancel(self);
        runningAfterCancel = scheduler.IsRunning(self);
        co_await WaitFrame();
        trace.push_back("resumed after cancelling itself");
    }

    Routine CancelOtherOnNextFrame() {
        co_await WaitFrame();
        scheduler.Cancel(other);
    }

    Routine StartAnotherOnNextFrame() {
        co_await WaitFrame();
        scheduler.Run(WaitThenRecord(trace, "started inside", WaitFrame()));
    }

    Trace trace;
    RoutineHandle self;
    RoutineHandle other;
    // Starts as true, so that a false seen by the test was written by the routine.
    bool runningAfterCancel = true;
    // Declared last and so destroyed first: routines left in it refer to the members above.
    Scheduler scheduler;
};

TEST_F(SchedulerFromInsideTest, RoutineThatCancelsItselfEndsAtItsNextWait) {
    self = scheduler.Run(CancelSelfOnNextFrame());

    scheduler.Step(0.1f);
    // The second step would resume the routine if its cancel had not taken effect at the wait.
    scheduler.Step(0.1f);

    EXPECT_EQ(trace, Trace{"cancels itself"});
    EXPECT_FALSE(runningAfterCancel);
    EXPECT_FALSE(scheduler.IsRunning(self));
}

TEST_F(SchedulerFromInsideTest, RoutineCancelledByAnEarlierOneInTheSameStepDoesNotResume) {
    // Started first, so it steps first and cancels the other while that one is due in the same
    // step.
    scheduler.Run(CancelOtherOnNextFrame());
    other = scheduler.Run(WaitThenRecord(trace, "other", WaitFrame()));

    scheduler.Step(0.1f);

    EXPECT_EQ(trace, Trace{"other starts"});
    EXPECT_FALSE(scheduler.IsRunning(other));
}

TEST_F(SchedulerFromInsideTest, RoutineStartedDuringAStepWaitsForTheNextStep) {
    scheduler.Run(StartAnotherOnNextFrame());

    scheduler.Step(0.1f);
    // Run takes the new routine to its first wait within this step, but the step under way does
    // not end that wait.
    EXPECT_EQ(trace, Trace{"started inside starts"});

    scheduler.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"started inside starts", "started inside resumes"}));
}

Routine Throw(Wait wait) {
    co_await wait;
    throw std::runtime_error("step failed");
}

Routine ThrowAtOnce() {
    throw std::runtime_error("first step failed");
    // Never reached, but it makes the function a coroutine. Without it the error would leave the
    // call of ThrowAtOnce itself, before Run was entered.
    co_return;
}

TEST(SchedulerErrorTest, ErrorOfAStepLeavesRunOrStepAndEndsOnlyThatRoutine) {
    Scheduler scheduler;
    Trace trace;
    EXPECT_THROW(scheduler.Run(ThrowAtOnce()), std::runtime_error);
    const RoutineHandle failing = scheduler.Run(Throw(WaitFrame()));
    scheduler.Run(WaitThenRecord(trace, "after", WaitFrame()));

    // The error passes through Step to its caller. The trace is checked only after one more step,
    // so the test leaves open in which of the two "after" resumes.
    EXPECT_THROW(scheduler.Step(0.1f), std::runtime_error);
    EXPECT_FALSE(scheduler.IsRunning(failing));

    scheduler.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"after starts", "after resumes"}));
}

// A shared-owned object whose routines refer to it; it cancels a routine of its own when it goes.
class Blinker : public std::enable_shared_from_this<Blinker> {
public:
    Blinker(Scheduler& scheduler, int& blinks) : _scheduler(scheduler), _blinks(blinks) {}
    // Calls back into the scheduler, which therefore has to outlive the object. Without a call of
    // Watch the handle is empty and the cancel does nothing.
    ~Blinker() { _scheduler.Cancel(_other); }

    Routine BlinkEveryFrame() {
        for (;;) {
            co_await WaitFrame();
            ++_blinks;
        }
    }

    void Watch(RoutineHandle other) { _other = other; }

private:
    Scheduler& _scheduler;
    int& _blinks;
    RoutineHandle _other;
};

TEST(SchedulerOwnerTest, RoutineOfASharedObjectKeepsItAliveUntilTheRoutineEnds) {
    Scheduler scheduler;
    int blinks = 0;
    auto blinker = std::make_shared<Blinker>(scheduler, blinks);
    const std::weak_ptr<Blinker> watched = blinker;
    const RoutineHandle handle = scheduler.Run(blinker->BlinkEveryFrame());

    // Drops the test's own reference; from here on the running routine is what keeps the object
    // alive.
    blinker.reset();
    scheduler.Step(0.1f);
    EXPECT_EQ(blinks, 1);
    EXPECT_FALSE(watched.expired());

    // Destroying the frame releases the last reference, so the object's destructor calls Cancel
    // while this Cancel is still under way.
    scheduler.Cancel(handle);
    EXPECT_TRUE(watched.expired());
}

TEST(SchedulerOwnerTest, OwnerReleasedWhileTheSchedulerGoesMayCancelOtherRoutines) {
    // The flag and the counter stand outside the block because routine frames and the object refer
    // to them until the scheduler is gone.
    bool otherEnded = false;
    std::weak_ptr<Blinker> watched;
    int blinks = 0;
    {
        Scheduler scheduler;
        // Declared after the scheduler, so this reference goes first and the routine holds the
        // last one. The object then dies during the scheduler's destruction and cancels the other
        // routine from there.
        auto blinker = std::make_shared<Blinker>(scheduler, blinks);
        watched = blinker;
        blinker->Watch(scheduler.Run(WaitForever(otherEnded)));
        scheduler.Run(blinker->BlinkEveryFrame());
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(otherEnded);
}

}  // namespace
}  // namespace routines
