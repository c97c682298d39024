/*
 * Sets the two input axes, runs the logging system once per case and compares the captured console
 * lines as a whole, so wording, number and order all count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/movement/InputDebugSystem.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

TEST(InputDebugSystemTest, EachAxisOffCentreIsLoggedVerticalFirst) {
    Contexts contexts;
    InputDebugSystem debug(contexts);
    test_support::ConsoleCapture console;
    test_support::RunPass({&debug});  // no axes yet

    // The fractions are exact in binary, so the expected texts need no rounding digits.
    const struct {
        float horizontal;
        float vertical;
        std::vector<std::string> lines;
    } cases[] = {
        {0.0f, 0.0f, {}},
        {0.0f, 0.5f, {"[InputDebugSystem]: verticalAxis: 0.5"}},
        {-1.0f, 0.0f, {"[InputDebugSystem]: horizontalAxis: -1"}},
        {0.25f,
         -0.75f,
         {"[InputDebugSystem]: verticalAxis: -0.75", "[InputDebugSystem]: horizontalAxis: 0.25"}},
    };
    for (const auto& axes : cases) {
        SCOPED_TRACE(::testing::Message() << axes.horizontal << ", " << axes.vertical);
        // The capture gathers lines across passes, so it is emptied to leave only those of this
        // case.
        console.lines.clear();
        contexts.input().ReplaceHorizontalAxis(axes.horizontal);
        contexts.input().ReplaceVerticalAxis(axes.vertical);
        test_support::RunPass({&debug});
        EXPECT_EQ(console.texts(), axes.lines);
    }
}

}  // namespace
}  // namespace crowd
