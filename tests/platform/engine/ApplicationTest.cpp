/*
 * Checks the application's URL and data path functions and how an animator treats its parameters.
 * Console output is captured as text, so messages can be compared. The path test works on
 * environment variables and static application state, which the whole process shares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test_support::ConsoleCapture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ApplicationTest, OpeningAUrlRecordsAndPrintsItWithoutControlCharacters) {
    ConsoleCapture console;
    // The recorded address keeps the text unchanged. In the printed line the newline and the
    // escape byte are gone, while "[2J" stays because those are ordinary printable characters.
    Application::OpenUrl("market://details?id=com.example\n\x1b[2Jgame");
    EXPECT_EQ(Application::openedUrls().back(), "market://details?id=com.example\n\x1b[2Jgame");
    EXPECT_THAT(console.infos, ElementsAre("Open URL: market://details?id=com.example[2Jgame"));
}

TEST(ApplicationTest, TheDataPathFollowsTheUserDataDirectory) {
    const char* home = std::getenv("HOME");
    ::setenv("XDG_DATA_HOME", "/data/user", 1);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), std::filesystem::path("/data/user/crowd"));
    ::setenv("XDG_DATA_HOME", "relative", 1);  // only an absolute path counts
    ::setenv("HOME", "/home/player", 1);
    // The relative value is ignored, so the path is built from HOME and ".local/share" instead.
    EXPECT_EQ(Application::DefaultPersistentDataPath(),
              std::filesystem::path("/home/player/.local/share/crowd"));
    ::unsetenv("XDG_DATA_HOME");
    home != nullptr ? ::setenv("HOME", home, 1) : ::unsetenv("HOME");

    // The stored path outlasts this test, so the old one is kept and put back at the end.
    const std::filesystem::path previous = Application::persistentDataPath();
    Application::persistentDataPath("/tmp/crowd-test");
    EXPECT_EQ(Application::persistentDataPath(), std::filesystem::path("/tmp/crowd-test"));
    Application::persistentDataPath(previous);
}

TEST(AnimatorTest, SetsDeclaredParametersAndReportsOthers) {
    ConsoleCapture console;
    Engine engine(test_support::TestSettings());
    SceneObject& object = engine.scenes().CreateScene("Test").CreateObject("runner");
    Animator& animator = object.AddComponent<Animator>();
    animator.AddParameter("Speed", 1.0f);
    animator.SetFloat("Speed", 2.5f);
    // The misspelt name was not declared: the call adds no parameter, leaves Speed at 2.5 and logs
    // one error naming both the parameter and the object.
    animator.SetFloat("Sped", 9.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_FALSE(animator.HasParameter("Sped"));
    ASSERT_EQ(console.errors.size(), 1u);
    EXPECT_THAT(console.errors[0], HasSubstr("'Sped'"));
    EXPECT_THAT(console.errors[0], HasSubstr("'runner'"));
}

}  // namespace
}  // namespace engine
