/*
 * Checks how the player's profile is loaded, repaired, changed and saved, using real files in a
 * temporary folder. The fixture points the engine's persistent data path there, and Start() builds
 * a controller that loads PlayerState.json at once and, unless the file cannot be read, writes it
 * back. The tests call the signal handlers directly and look at the profile's values, the file's
 * text, the number of writes and the captured console lines. A further Start() acts as a restart
 * on the files left behind.
 */
#include "game/shell/profile/PlayerStateController.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/services/FileService.h"
#include "platform/engine/Application.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/storage/KillWhileSaving.h"

namespace crowd {
namespace {

using test_support::ConsoleCapture;
using test_support::TemporaryFolder;

// The real file service, counting its writes, and failing them on request.
class RecordingFileService final : public IFileService {
public:
    std::string FileToString(const std::filesystem::path& path) override {
        // Raised here rather than through real file permissions, which do not stop a process that
        // runs as root.
        if (failReads)
            throw std::filesystem::filesystem_error("Cannot open the file", path,
                                                    std::make_error_code(std::errc::permission_denied));
        return _files.FileToString(path);
    }
    void StringToFile(std::string_view data, const std::filesystem::path& path) override {
        if (failWrites)
            throw std::filesystem::filesystem_error("Cannot write the file", path,
                                                    std::make_error_code(std::errc::no_space_on_device));
        _files.StringToFile(data, path);
        // Reached only when the write has succeeded; a write that throws is not counted.
        ++writes;
    }

    int writes = 0;
    bool failReads = false;
    bool failWrites = false;

private:
    FileService _files;
};

// Records every change event of the profile with the file's text at that moment.
struct ProfileListener {
    // Subscribes its own address and does not unsubscribe, so it must not move and must live as
    // long as the profile can raise events.
    explicit ProfileListener(ReadonlyPlayerData& profile, const std::filesystem::path& file) : file(file) {
        profile.OnNameChanged.Subscribe(this, &ProfileListener::OnName);
        profile.OnMaxScoreChanged.Subscribe(this, &ProfileListener::OnMaxScore);
        profile.OnCurrentSkinChanged.Subscribe(this, &ProfileListener::OnSkin);
        profile.OnLevelChanged.Subscribe(this, &ProfileListener::OnLevel);
        profile.OnCurrentXpChanged.Subscribe(this, &ProfileListener::OnXp);
    }
    void OnName(const std::string& name) { Record("name " + name); }
    void OnMaxScore(int value) { Record("max score " + std::to_string(value)); }
    void OnSkin(int value) { Record("skin " + std::to_string(value)); }
    void OnLevel(int value) { Record("level " + std::to_string(value)); }
    void OnXp(int value) { Record("xp " + std::to_string(value)); }
    void Record(std::string event) {
        events.push_back(std::move(event));
        // Read while the handler is still running, which shows whether the save comes before or
        // after the event.
        fileAtEvent.push_back(TemporaryFolder::Read(file));
    }

    std::filesystem::path file;
    std::vector<std::string> events;
    std::vector<std::string> fileAtEvent;
};

class PlayerStateControllerTest : public ::testing::Test {
protected:
    PlayerStateControllerTest() : _previousDataPath(engine::Application::persistentDataPath()) {
        engine::Application::persistentDataPath(folder.path());
    }
    ~PlayerStateControllerTest() override { engine::Application::persistentDataPath(_previousDataPath); }

    // Replaces the controller, so references taken from an earlier Start() become invalid. `files`
    // is shared by all of them, and its write count and failure switches carry over.
    PlayerStateController& Start() {
        controller = std::make_unique<PlayerStateController>(std::make_shared<SaveLoadController>(files));
        return *controller;
    }
    void WriteProfile(std::string_view text) { folder.Write("PlayerState.json", text); }
    std::string FileText() const { return TemporaryFolder::Read(file); }
    nlohmann::json FileJson() const { return nlohmann::json::parse(FileText()); }

    // Filters the capture by level, so that tests about errors are not disturbed by info lines.
    std::vector<std::string> Lines(engine::ConsoleLevel level) const {
        std::vector<std::string> found;
        for (const ConsoleCapture::Line& line : console.lines)
            if (line.level == level)
                found.push_back(line.text);
        return found;
    }
    // A damaged profile is set aside in the same folder under this prefix with a varying ending,
    // so the copies are found by prefix.
    std::vector<std::filesystem::path> KeptFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("PlayerState.json.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    TemporaryFolder folder;
    // Built from `folder`, so it must stay declared after it.
    std::filesystem::path file = folder.path() / "PlayerState.json";
    ConsoleCapture console;
    std::shared_ptr<RecordingFileService> files = std::make_shared<RecordingFileService>();
    std::unique_ptr<PlayerStateController> controller;

private:
    std::filesystem::path _previousDataPath;
};

TEST_F(PlayerStateControllerTest, FirstStartWritesANewProfileAtOnce) {
    const ReadonlyPlayerData& profile = *Start().PlayerState();

    // Compared as text and not as parsed JSON, which also fixes the key order, the missing white
    // space and the null for a name not yet given.
    EXPECT_EQ(
        FileText(),
        R"({"Name":null,"MaxScore":0,"HasRated":false,"CurrentSkin":0,"PlayerSkins":[0],"Coins":0,"Level":1,"CurrentXp":0})");
    EXPECT_EQ(files->writes, 1);
    EXPECT_EQ(console.texts(), std::vector<std::string>{"[SaveLoadController]: Player data not found"});
    EXPECT_EQ(profile.Level(), 1);
    EXPECT_EQ(profile.PlayerSkinsCount(), 1);
    EXPECT_EQ(profile.GetPlayerSkins(0), 0);
    // The null in the file and an empty name in the profile mean the same thing.
    EXPECT_TRUE(profile.Name().empty());
}

TEST_F(PlayerStateControllerTest, LevelZeroAndNoSkinsAreRepairedAndWrittenBack) {
    struct Case {
        const char* file;
        int level;
        std::vector<int> skins;
    };
    const Case cases[] = {
        {R"({"Level":0,"PlayerSkins":[]})", 1, {0}},
        {R"({"Level":0})", 1, {0}},
        {R"({"Level":4,"PlayerSkins":[3,1]})", 4, {3, 1}},
    };
    // Level 0 becomes 1, and an empty or absent skin list becomes {0}. Valid values pass
    // unchanged, the skins 3 and 1 even in their stored order. A repair is not reported as an
    // error.
    for (const Case& c : cases) {
        WriteProfile(c.file);
        Start();
        EXPECT_EQ(FileJson()["Level"], c.level) << c.file;
        EXPECT_EQ(FileJson()["PlayerSkins"], c.skins) << c.file;
    }
    EXPECT_TRUE(Lines(engine::ConsoleLevel::Error).empty());
}

TEST_F(PlayerStateControllerTest, KeysLoadInAnyOrderAndUnknownKeysAreDroppedAtTheNextSave) {
    WriteProfile(
        R"({"CurrentXp":7,"Unknown":{"a":1},"Name":"Zoë","PlayerSkins":[0,2],"Level":3,"HasRated":true,)"
        R"("MaxScore":12,"CurrentSkin":2,"Coins":9})");

    const ReadonlyPlayerData& profile = *Start().PlayerState();

    EXPECT_EQ(profile.Name(), "Zoë");
    EXPECT_EQ(profile.CurrentXp(), 7);
    EXPECT_EQ(profile.Level(), 3);
    EXPECT_EQ(profile.MaxScore(), 12);
    EXPECT_EQ(profile.CurrentSkin(), 2);
    EXPECT_EQ(profile.Coins(), 9);
    EXPECT_TRUE(profile.HasRated());
    EXPECT_EQ(profile.PlayerSkinsCount(), 2);
    // Start() has already saved once, so the unknown key is gone without any change to the
    // profile. Dropping it does not count as damage, and no copy is kept.
    EXPECT_FALSE(FileJson().contains("Unknown"));
    EXPECT_EQ(FileJson()["Name"], "Zoë");
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(PlayerStateControllerTest, EachSignalChangesTheProfileAndSavesAfterItsEvent) {
    PlayerStateController& players = Start();
    ProfileListener listener(*players.PlayerState(), file);
    // Skin 4 must be owned before OnPlayerViewApplied accepts it. The unlock itself adds no entry
    // to the listener's events.
    players.OnSkinUnlocked({4});

    players.OnPlayerCreated({"Ann"});
    players.OnPlayerViewApplied({4});
    players.OnLevelUp({});
    players.OnLevelUp({});
    players.OnXpChanged({30});
    players.OnGameRated({});

    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"name Ann", "skin 4", "level 2", "level 3", "xp 30"}));
    // Listeners run while the file still holds the state before the change.
    EXPECT_EQ(nlohmann::json::parse(listener.fileAtEvent[0])["Name"], nullptr);
    // Entry 3 is "level 3"; the file then still holds the 2 that the first level-up saved.
    EXPECT_EQ(nlohmann::json::parse(listener.fileAtEvent[3])["Level"], 2);
    EXPECT_EQ(files->writes, 8);  // the start, the unlock and six signals
    EXPECT_EQ(
        FileText(),
        R"({"Name":"Ann","MaxScore":0,"HasRated":true,"CurrentSkin":4,"PlayerSkins":[0,4],"Coins":0,"Level":3,"CurrentXp":30})");
}

TEST_F(PlayerStateControllerTest, OnlyAStrictlyHigherScoreIsKeptRaisedAndWritten) {
    PlayerStateController& players = Start();
    ProfileListener listener(*players.PlayerState(), file);
    players.OnMaxScore({10});
    // Taken after the first record of 10, so the equal score and the lower one must leave it
    // unchanged, and 11 adds exactly one.
    const int writes = files->writes;

    players.OnMaxScore({10});
    players.OnMaxScore({3});
    EXPECT_EQ(files->writes, writes);

    players.OnMaxScore({11});
    EXPECT_EQ(listener.events, (std::vector<std::string>{"max score 10", "max score 11"}));
    EXPECT_EQ(files->writes, writes + 1);
    EXPECT_EQ(FileJson()["MaxScore"], 11);
}

TEST_F(PlayerStateControllerTest, UnlockingAnOwnedSkinLogsAnErrorAndKeepsTheList) {
    PlayerStateController& players = Start();
    const int writes = files->writes;

    players.OnSkinUnlocked({0});

    EXPECT_EQ(players.PlayerState()->PlayerSkinsCount(), 1);
    EXPECT_EQ(Lines(engine::ConsoleLevel::Error),
              std::vector<std::string>{"[PlayerStateController]: SKIN ALREADY OWNED"});
    // The refused unlock still saves once, unlike a refused skin change, which does not write.
    EXPECT_EQ(files->writes, writes + 1);
}

TEST_F(PlayerStateControllerTest, WearingASkinThatIsNotOwnedIsRefused) {
    PlayerStateController& players = Start();
    ProfileListener listener(*players.PlayerState(), file);
    const int writes = files->writes;

    players.OnPlayerViewApplied({5});

    // A new profile owns skin 0 only, so 5 is turned down before anything changes: no event and no
    // write follow.
    EXPECT_EQ(players.PlayerState()->CurrentSkin(), 0);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(files->writes, writes);
    EXPECT_EQ(
        Lines(engine::ConsoleLevel::Error),
        std::vector<std::string>{"[PlayerStateController]: Skin 5 is not owned; the worn skin stays 0"});
}

TEST_F(PlayerStateControllerTest, AFailedSaveIsLoggedAndTheGameGoesOn) {
    PlayerStateController& players = Start();
    const std::string before = FileText();
    // Set only after Start(), whose own save has to succeed for `before` to hold a complete
    // profile.
    files->failWrites = true;

    EXPECT_NO_THROW(players.OnLevelUp({}));

    // The change stays in memory although its save failed.
    EXPECT_EQ(players.PlayerState()->Level(), 2);
    EXPECT_EQ(FileText(), before);
    const std::vector<std::string> errors = Lines(engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[SaveLoadController]: Player data not saved: ")) << errors[0];

    files->failWrites = false;
    // A save writes the whole profile, so this one for the points also brings the lost level 2
    // into the file.
    players.OnXpChanged({5});
    EXPECT_EQ(FileJson()["Level"], 2);
}

// A file that is there but cannot be read (no permission, a folder in its place) may hold the
// player's whole progress: it is neither set aside nor saved over, and the run plays on a new
// profile. (A saving run stops at start before it gets here; this is a run without saving, or a
// file that went unreadable since.)
TEST_F(PlayerStateControllerTest, AProfileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
    // The first case puts a folder at the file's path, so the real service fails on it. The second
    // writes a valid profile and lets `failReads` raise the error. The texts on the left are the
    // system's own reasons, which the log line must contain.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Is a directory", [this] { folder.Write("PlayerState.json/inside", "kept"); }},
        {"Permission denied",
         [this] {
             WriteProfile(R"({"Name":"Ann","MaxScore":999,"Level":9})");
             files->failReads = true;
         }},
    };
    for (const auto& [reason, makeUnreadable] : cases) {
        SCOPED_TRACE(reason);
        // Removes the folder that the first case leaves at this path, too. The captured lines and
        // the write count are also reset, so the checks below count for one case alone.
        std::filesystem::remove_all(file);
        console.lines.clear();
        files->writes = 0;
        makeUnreadable();

        PlayerStateController& players = Start();
        players.OnLevelUp({});

        EXPECT_EQ(players.PlayerState()->Level(), 2);
        const std::vector<std::string> errors = Lines(engine::ConsoleLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("[SaveLoadController]: Player data cannot be read (")) << errors[0];
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
        // Neither the start nor the level-up may write: the controller remembers that the file was
        // unreadable and plays on in memory only.
        EXPECT_EQ(files->writes, 0);
        EXPECT_TRUE(KeptFiles().empty());
        files->failReads = false;
    }
    // Looks at the file of the last case: 999 is still there, where a new profile would have
    // stored 0.
    EXPECT_EQ(FileJson()["MaxScore"], 999);
}

struct DamagedFile {
    const char* name;
    std::string text;
    bool readable;  // parsed as a JSON object: the valid keys are kept, the file is copied aside

    // GoogleTest finds this by name lookup and prints the case's name; without it, a struct like
    // this is shown as raw bytes.
    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

class DamagedProfileTest : public PlayerStateControllerTest,
                           public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedProfileTest, LoadsWithoutTheDamageKeepsTheFileAsideAndLogsOneError) {
    WriteProfile(GetParam().text);

    const ReadonlyPlayerData& profile = *Start().PlayerState();

    const std::vector<std::string> errors = Lines(engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[SaveLoadController]: Player data damaged (")) << errors[0];
    const std::vector<std::filesystem::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    // The copy must match the damaged file byte for byte, so nothing the player had is lost by the
    // rewrite.
    EXPECT_EQ(TemporaryFolder::Read(kept[0]), GetParam().text);
    EXPECT_NE(errors[0].find("kept as " + kept[0].string()), std::string::npos) << errors[0];

    // All the readable cases store level 3, which must survive the damage beside it. A text that
    // cannot be used as a whole gives a new profile at level 1.
    EXPECT_EQ(profile.Level(), GetParam().readable ? 3 : 1);
    // Holds for the list [0,"2"] as well: its text entry adds no skin.
    EXPECT_EQ(profile.PlayerSkinsCount(), 1);
    const nlohmann::json saved = FileJson();  // a file that loads is in place again
    EXPECT_EQ(saved["Level"], profile.Level());
}

// Invalid UTF-8 and 1e400, which is beyond the range of a double, make the parser reject the whole
// text, so even the valid level is lost. 99999999999 does parse and merely does not fit a 32-bit
// int, so only that key is dropped. The array [1,2,3] is valid JSON but has no keys to keep.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedProfileTest,
    ::testing::Values(DamagedFile{"Empty", "", false},
                      DamagedFile{"Truncated", R"({"Name":"Ann","Level":3,"Pla)", false},
                      DamagedFile{"NotJson", "Ann;3;0", false}, DamagedFile{"NotAnObject", "[1,2,3]", false},
                      DamagedFile{"InvalidUtf8Name", "{\"Name\":\"A\xff\xfe\",\"Level\":3}", false},
                      DamagedFile{"NameOfWrongType", R"({"Name":42,"Level":3})", true},
                      DamagedFile{"LevelAsText", R"({"Name":"Ann","Level":3,"MaxScore":"12"})", true},
                      DamagedFile{"HugeScore", R"({"Level":3,"MaxScore":99999999999})", true},
                      DamagedFile{"BeyondAnyNumber", R"({"Level":3,"CurrentXp":1e400})", false},
                      DamagedFile{"NegativeSkin", R"({"Level":3,"CurrentSkin":-1})", true},
                      DamagedFile{"SkinsNull", R"({"Level":3,"PlayerSkins":null})", true},
                      DamagedFile{"SkinListWithText", R"({"Level":3,"PlayerSkins":[0,"2"]})", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's own name from the file is taken as the name form takes a typed one: a name too long
// for the form (here a megabyte, printed on every screen line) is cut at 35 UTF-16 code units, a
// character beyond U+FFFF counting two; control characters go.
TEST_F(PlayerStateControllerTest, ANameFromTheFileIsCutAndCleanedAsATypedOneWouldBe) {
    // In the second case 34 letters and an emoji of two code units make 36, one too many, so the
    // emoji goes as a whole and is not split. In the third the escape byte, the tab and the delete
    // character go, while the printable "[2J" stays.
    const struct {
        std::string stored;
        std::string loaded;
    } cases[] = {
        {std::string(1 << 20, 'A'), std::string(35, 'A')},
        {std::string(34, 'a') + "\U0001F600", std::string(34, 'a')},
        {"Ann\x1b[2J\tLee\x7f", "Ann[2JLee"},
        {"Zo\u00eb", "Zo\u00eb"},
    };
    for (const auto& [stored, loaded] : cases) {
        // dump() escapes the control characters, so the file is valid JSON and they reach the name
        // through the parser.
        WriteProfile(nlohmann::json{{"Name", stored}, {"Level", 2}}.dump());
        EXPECT_EQ(Start().PlayerState()->Name(), loaded);
        // The cleaned name is also what the start writes back, so the megabyte does not stay on
        // disk.
        EXPECT_EQ(FileJson()["Name"], loaded);
    }
}

TEST_F(PlayerStateControllerTest, AByteOrderMarkIsReadPastAsTheFileServiceDoes) {
    // The first three bytes are the UTF-8 byte order mark. It must not count as damage, so the
    // name loads and no error line appears.
    WriteProfile("\xEF\xBB\xBF{\"Name\":\"Ann\",\"Level\":3}");

    EXPECT_EQ(Start().PlayerState()->Name(), "Ann");
    EXPECT_TRUE(Lines(engine::ConsoleLevel::Error).empty());
    EXPECT_EQ(FileText().substr(0, 1), "{");  // written back without the mark
}

TEST_F(PlayerStateControllerTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewProfile) {
    for (int round = 1; round <= 20; ++round) {
        // The lambda saves a profile in which the name, the score and the points all come from
        // `i`, so a file mixed from two saves would show itself in values that disagree.
        storage::test_support::KillWhileSaving(round, [](int i) {
            MutablePlayerData state;
            state.SetName("player " + std::to_string(i) + " " + std::string(2000, 'x'));
            state.SetMaxScore(i);
            state.SetCurrentXp(i);
            SaveLoadController(std::make_shared<FileService>()).SavePlayerState(state);
        });

        const std::unique_ptr<MutablePlayerData> loaded = SaveLoadController(files).LoadPlayerState();
        ASSERT_NE(loaded, nullptr) << "round " << round;
        // The bound rises with the round: in round 20 the score must be at least 19, so an older
        // profile coming back counts as a loss.
        EXPECT_GE(loaded->MaxScore(), round - 1);
        EXPECT_EQ(loaded->CurrentXp(), loaded->MaxScore());
        // Only the start is compared, because loading cuts the name to 35 code units and the
        // stored one has over 2000.
        EXPECT_TRUE(loaded->Name().starts_with("player " + std::to_string(loaded->MaxScore()) + " "));
    }
    // A file cut off in the middle would have been reported as damaged and set aside, so both
    // lists must stay empty over all twenty rounds.
    EXPECT_TRUE(Lines(engine::ConsoleLevel::Error).empty());
    EXPECT_TRUE(KeptFiles().empty());
}

}  // namespace
}  // namespace crowd
