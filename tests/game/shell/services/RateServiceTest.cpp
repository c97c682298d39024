/*
 * Checks which URLs RateService asks the engine to open, and that a refused bundle id gives one
 * console error instead. Application::openedUrls() is a list shared by all tests in the process,
 * so UrlsOpenedBy notes its length before an action and returns what was added after it.
 */
#include "game/shell/services/RateService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/settings/Settings.h"
#include "platform/engine/Application.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> UrlsOpenedBy(const std::function<void()>& action) {
    // A count stays usable while the list grows: with 3 URLs already there and 2 opened by the
    // action, the entries at 3 and 4 are returned.
    const std::size_t before = engine::Application::openedUrls().size();
    action();
    const auto& urls = engine::Application::openedUrls();
    return {urls.begin() + static_cast<std::ptrdiff_t>(before), urls.end()};
}

TEST(RateServiceTest, OpensTheStorePageOfTheBundleIdEveryTime) {
    test_support::ConsoleCapture console;
    OtherSettings settings;
    settings.BundleId = "com.example.crowd_2";
    RateService rate(settings);
    EXPECT_THAT(
        UrlsOpenedBy([&] {
            rate.RateGame();
            rate.RateGame();
        }),
        ElementsAre("market://details?id=com.example.crowd_2", "market://details?id=com.example.crowd_2"));
}

TEST(RateServiceTest, AnIdThatIsNotAPackageNameOpensNothing) {
    for (const char* id : {"", "crowd", "com.", ".com.crowd", "com..crowd", "com.1crowd", "com.crowd&x=1",
                           "com.crowd/../evil", "com.crowd\nhttp://evil", "market://details?id=com.crowd"}) {
        SCOPED_TRACE(id);
        test_support::ConsoleCapture console;
        OtherSettings settings;
        settings.BundleId = id;
        RateService rate(settings);
        EXPECT_TRUE(UrlsOpenedBy([&] { rate.RateGame(); }).empty());
        // ASSERT rather than EXPECT, because the next line reads lines[0] and needs it to exist.
        ASSERT_EQ(console.lines.size(), 1u);
        EXPECT_EQ(console.lines[0].level, engine::ConsoleLevel::Error);
    }
}

}  // namespace
}  // namespace crowd
