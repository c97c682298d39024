#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "tests/app/CrowdProcess.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace {

using crowd::test_support::CrowdProcess;
using crowd::test_support::TemporaryFolder;
using namespace std::chrono_literals;

constexpr auto kStartPatience = 60s;  // the sanitizer builds start slowly
constexpr auto kStopPatience = 20s;   // a stop ends the run within a few frames (a match start at most)
// The runs here play in real time, which the clock rate makes ten times as fast as the wall's: the
// stops they test come in the same phase of a run, only sooner.
const std::map<std::string, std::optional<std::string>> kFastClock = {{engine::kWallClockRateVariable, "10"}};
constexpr const char* kLateStop =
    "a stop ends the run within a few frames, in a match or waiting for one (every loop that runs frames "
    "reads StopRequest), with exit code 0";

// A pseudo-terminal of the test's own: the child gets its device, the test talks to it through the
// other end and reads all the child draws, so that the child never blocks on a full terminal.
class PseudoTerminal {
public:
    PseudoTerminal() {
        _controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (_controller < 0 || ::grantpt(_controller) != 0 || ::unlockpt(_controller) != 0)
            throw std::runtime_error("no pseudo-terminal");
        _device = ::ptsname(_controller);
        const winsize size{24, 80, 0, 0};
        ::ioctl(_controller, TIOCSWINSZ, &size);
        _deviceHandle =
            ::open(_device.c_str(), O_RDWR | O_NOCTTY);  // kept open: no hang-up at the child's end
        ::fcntl(_controller, F_SETFL, O_NONBLOCK);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal() {
        ::close(_deviceHandle);
        ::close(_controller);
    }

    const std::string& device() const { return _device; }
    termios settings() const {
        termios settings{};
        ::tcgetattr(_deviceHandle, &settings);
        return settings;
    }
    void Type(const std::string& keys) const { ::write(_controller, keys.data(), keys.size()); }
    // Everything the child wrote so far.
    const std::string& Drain() {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(_controller, buffer, sizeof buffer)) > 0)
            _written.append(buffer, static_cast<std::size_t>(count));
        return _written;
    }

private:
    int _controller = -1;
    int _deviceHandle = -1;
    std::string _device;
    std::string _written;
};

bool HasTemporaryFiles(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            return true;
    return false;
}

class CleanExitTest : public ::testing::Test {
protected:
    // Waits until the run has saved its profile (with `part` in it) and its quests, keeping the
    // terminal (if any) read.
    bool WaitForTheProfile(CrowdProcess& child, PseudoTerminal* terminal, const std::string& part = "") {
        const auto giveUpAt = std::chrono::steady_clock::now() + kStartPatience;
        while (!std::filesystem::exists(data / "QuestDb.json") ||
               TemporaryFolder::Read(data / "PlayerState.json").find(part) == std::string::npos) {
            if (terminal)
                terminal->Drain();
            if (child.WaitFor(10ms) || std::chrono::steady_clock::now() > giveUpAt)
                return false;
        }
        std::this_thread::sleep_for(300ms);  // a few frames more: the run is under way
        return true;
    }

    void ExpectTheFilesSavedWhole() const {
        EXPECT_NE(TemporaryFolder::Read(data / "PlayerState.json").find("\"Name\""), std::string::npos);
        EXPECT_FALSE(TemporaryFolder::Read(data / "QuestDb.json").empty());
        EXPECT_FALSE(HasTemporaryFiles(data));
    }

    TemporaryFolder scratch;
    std::filesystem::path data = scratch.path() / "data";
    std::vector<std::string> realTimeRun = {"--headless", "--real-time", "--seed",
                                            "3",          "--data-dir",  data.string()};
};

class StopSignalTest : public CleanExitTest, public ::testing::WithParamInterface<int> {};

// The default script types the newcomer's name; the stop comes once the profile has it.
TEST_P(StopSignalTest, EndsTheRunWithItsFilesSavedAndNoErrors) {
    CrowdProcess child({realTimeRun, scratch.path() / "out.txt", scratch.path() / "err.txt", {}, kFastClock});
    ASSERT_TRUE(WaitForTheProfile(child, nullptr, "\"Name\":\""))
        << TemporaryFolder::Read(scratch.path() / "err.txt");
    const auto nameSaved = [this] {
        return nlohmann::json::parse(TemporaryFolder::Read(data / "PlayerState.json"))["Name"];
    };
    const nlohmann::json name = nameSaved();

    child.Signal(GetParam());

    EXPECT_EQ(child.WaitFor(kStopPatience), 0) << kLateStop;
    EXPECT_EQ(TemporaryFolder::Read(scratch.path() / "err.txt"), "");
    EXPECT_EQ(TemporaryFolder::Read(scratch.path() / "out.txt").find("Final ranking"), std::string::npos)
        << "a match the stop cut short has no ranking";
    ExpectTheFilesSavedWhole();
    EXPECT_EQ(nameSaved(), name) << "the name saved before the stop stays";
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string("SIG") + ::sigabbrev_np(info.param);
                         });

struct QuitKey {
    const char* name;
    std::string bytes;
    bool drawn;  // the city is drawn in the terminal; otherwise the output goes to a file
};

class QuitKeyTest : public CleanExitTest, public ::testing::WithParamInterface<QuitKey> {};

TEST_P(QuitKeyTest, EndsThePlayFromTheTerminalAndGivesTheTerminalBack) {
    PseudoTerminal terminal;
    const termios before = terminal.settings();
    const std::filesystem::path output = GetParam().drawn ? "" : scratch.path() / "out.txt";
    std::vector<std::string> play = {"--headless", "--play", "--seed", "3", "--data-dir", data.string()};
    CrowdProcess child({play, output, {}, terminal.device(), {*kFastClock.begin(), {"TERM", "xterm"}}});
    ASSERT_TRUE(WaitForTheProfile(child, &terminal)) << terminal.Drain();

    terminal.Type(GetParam().bytes);

    const auto giveUpAt = std::chrono::steady_clock::now() + kStopPatience;
    while (!child.WaitFor(10ms) && std::chrono::steady_clock::now() < giveUpAt)
        terminal.Drain();
    ASSERT_EQ(child.WaitFor(0ms), 0) << kLateStop << "\n" << terminal.Drain();
    const termios after = terminal.settings();
    EXPECT_EQ(after.c_lflag, before.c_lflag) << "echo and whole lines are back";
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    if (GetParam().drawn) {
        EXPECT_TRUE(terminal.Drain().ends_with("\x1b[?1049l")) << "the terminal leaves its alternate screen";
    }
    ExpectTheFilesSavedWhole();
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitKeyTest,
                         ::testing::Values(QuitKey{"CtrlC", "\x03", true}, QuitKey{"CtrlQ", "\x11", true},
                                           QuitKey{"CtrlCWithTheOutputInAFile", "\x03", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
