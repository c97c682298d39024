/*
 * Drives a two-phase screen fade over a real signal bus: a fired request makes the context active
 * and fading, the first animation end runs the request's first callback, and the second end runs
 * the other callback and frees the context for a new request. The callbacks append to one list
 * shared through the fixture, so the tests read both order and count from it. No view is present;
 * a test plays its part by calling AnimationCompleted itself.
 */
#include "game/ui/screens/CircleFadeContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

class CircleFadeContextTest : public ::testing::Test {
protected:
    CircleFadeContextTest() {
        bus.Declare<CircleFadeSignal>();
        context.Activate();
    }

    CircleFadeSignal Request(const std::string& name) {
        // The name is captured by value because the callbacks run after the caller's string may
        // have gone.
        return {[this, name] { calls.push_back(name + " faded"); },
                [this, name] { calls.push_back(name + " over"); }};
    }

    signals::SignalBus bus;
    // Holds on to the bus, so it is declared after it and destroyed before it.
    CircleFadeContext context{bus};
    std::vector<std::string> calls;
};

TEST_F(CircleFadeContextTest, ARequestCoversThenRevealsRunningEachCallbackAtItsEnd) {
    EXPECT_FALSE(context.IsActive());
    bus.Fire(Request("A"));
    EXPECT_TRUE(context.IsActive());
    EXPECT_TRUE(context.IsFading());

    context.AnimationCompleted();
    EXPECT_EQ(calls, std::vector<std::string>{"A faded"});
    EXPECT_TRUE(context.IsActive());
    EXPECT_FALSE(context.IsFading());

    context.AnimationCompleted();
    EXPECT_EQ(calls, (std::vector<std::string>{"A faded", "A over"}));
    EXPECT_FALSE(context.IsActive());
}

TEST_F(CircleFadeContextTest, ASecondRequestWhileOneIsServedIsRefusedWithAnErrorLine) {
    test_support::ConsoleCapture console;
    bus.Fire(Request("A"));
    bus.Fire(Request("B"));
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_NE(console.lines[0].text.find("Fading already in progress"), std::string::npos);

    // Two ends finish A. Had B been queued or had it replaced A, its name would show up in the
    // list.
    context.AnimationCompleted();
    context.AnimationCompleted();
    EXPECT_EQ(calls, (std::vector<std::string>{"A faded", "A over"}));
}

TEST_F(CircleFadeContextTest, ARequestFromTheCompletionCallbackIsRefusedAndALaterOneServed) {
    test_support::ConsoleCapture console;
    // The empty first callback has to be tolerated at the first end. The second callback fires B
    // while this request still counts as being served, hence the one error line; C, fired after
    // the end has returned, is accepted.
    bus.Fire(CircleFadeSignal{{}, [this] { bus.Fire(Request("B")); }});
    context.AnimationCompleted();
    context.AnimationCompleted();
    EXPECT_EQ(console.lines.size(), 1u);
    EXPECT_FALSE(context.IsActive());

    bus.Fire(Request("C"));
    context.AnimationCompleted();
    EXPECT_EQ(calls, std::vector<std::string>{"C faded"});
}

TEST_F(CircleFadeContextTest, AnAnimationEndWhileIdleDoesNothing) {
    context.AnimationCompleted();
    EXPECT_FALSE(context.IsActive());
    EXPECT_FALSE(context.IsFading());
}

TEST_F(CircleFadeContextTest, AfterDeactivateRequestsAreNotHeard) {
    context.Deactivate();
    bus.Fire(Request("A"));
    EXPECT_FALSE(context.IsActive());
}

}  // namespace
}  // namespace crowd
