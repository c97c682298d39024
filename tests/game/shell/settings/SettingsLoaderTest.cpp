/*
 * Tests the way from JSON to a SettingsAsset, through ReadSettings for documents in memory and
 * LoadSettings for files. Changed edits one value in a fresh copy of a valid document, so a case
 * differs from good data in one place. SettingsEdgeTest cases must load; SettingsFaultTest cases
 * must throw a SettingsError whose file, field and whole message are compared. The remaining tests
 * load the shipped asset and files that cannot be read or parsed.
 */
#include "game/shell/settings/SettingsLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "game/shell/settings/SettingsError.h"
#include "tests/TestNames.h"

namespace crowd {
namespace {

using nlohmann::json;

// ReadSettings gets a document that is already parsed, so this name serves as a label that must
// come back in the file() and what() of an error.
constexpr const char* kFile = "test/settings.json";

// A valid asset whose values all differ, so that a value read into the wrong field shows.
json ValidDocument() {
    // The numbers also fit the rule that ties sections together: 4 players mean 3 bots, and with
    // 50 pedestrians a match needs 53 characters, which the pool of 60 covers. Several cases below
    // count on these values, so a change here can move their limits and messages.
    return json::parse(R"json({
      "Quotes": {"Lines": ["first tip", "second tip"]},
      "SceneData": [
        {"SceneName": "GameScene", "SceneFiles": [{"SceneFileName": "Streets", "IsMain": false},
                                                  {"SceneFileName": "City", "IsMain": true}]},
        {"SceneName": "Garage", "SceneFiles": [{"SceneFileName": "Garage", "IsMain": true}]}
      ],
      "InputManagerTemplate": "Controls",
      "Markers": {"Markers": [{"Name": "Player", "Sprite": "MarkerPlayer", "Size": 28.5}]},
      "MapSettings": {"Radius": 61.5},
      "CharPool": {"ObjectName": "Character", "ObjectCount": 60},
      "SpawnerSettings": {"MaxCount": 50, "InitialCount": 20},
      "ColorSettings": {"Colors": [[0.1, 0.2, 0.3, 0.4], [1, 1, 1, 1]]},
      "CrowdSettings": {"PeopleInfectRadius": 1.5, "PlayerSpeed": 7.25, "NearFollowRadius": 3.5,
                        "FarFollowRadius": 5.5, "TeleportDistance": 21},
      "GeneralSettings": {"MatchTimeSeconds": 90.5, "PlayerCount": 4, "InfectTimeInterval": 0.75,
                          "PlayerNameColor": [1, 0.84, 0, 0.5]},
      "OtherSettings": {"BundleId": "com.example.crowd", "AdsGameId": "game-id", "AdsTestMode": true,
                        "GameOverPlacemendId": "interstitial", "RendPlayerPlacemendId": "rewarded"},
      "XpSettings": {"Xp": [20, 40, 80]}
    })json");
}

// `pointer` given `value`, or removed when there is no value.
json Changed(const std::string& pointer, const std::optional<json>& value) {
    // Built anew on each call, so no case sees the edit of another.
    json document = ValidDocument();
    const json::json_pointer at(pointer);
    if (value) {
        // An empty pointer names the root, so the assignment then replaces the whole document. A
        // last name that does not exist would be added instead of reported, so the pointers must
        // be spelled as in the document.
        document[at] = *value;
    } else {
        // Erasing is done on the enclosing object with the last part of the pointer as the key:
        // for /GeneralSettings that is the root and "GeneralSettings". The key is a string, so
        // only members of objects can be removed this way, not array entries.
        document[at.parent_pointer()].erase(at.back());
    }
    return document;
}

TEST(SettingsLoaderTest, EveryFieldReachesItsRecord) {
    const SettingsAsset settings = ReadSettings(ValidDocument(), kFile);

    EXPECT_EQ(settings.Quotes.Lines, (std::vector<std::string>{"first tip", "second tip"}));
    // The sizes are asserted before the entries are read, so a short list ends the test instead of
    // being indexed past its end.
    ASSERT_EQ(settings.SceneData.size(), 2u);
    EXPECT_EQ(settings.SceneData[0].SceneName, "GameScene");
    ASSERT_EQ(settings.SceneData[0].SceneFiles.size(), 2u);
    EXPECT_EQ(settings.SceneData[0].SceneFiles[0].SceneFileName, "Streets");
    EXPECT_FALSE(settings.SceneData[0].SceneFiles[0].IsMain);
    EXPECT_EQ(settings.SceneData[0].SceneFiles[1].SceneFileName, "City");
    EXPECT_TRUE(settings.SceneData[0].SceneFiles[1].IsMain);
    EXPECT_EQ(settings.SceneData[1].SceneName, "Garage");
    ASSERT_EQ(settings.Markers.Markers.size(), 1u);
    EXPECT_EQ(settings.Markers.Markers[0].Name, "Player");
    EXPECT_EQ(settings.Markers.Markers[0].Sprite, "MarkerPlayer");
    EXPECT_EQ(settings.Markers.Markers[0].Size, 28.5f);
    EXPECT_EQ(settings.MapSettings.Radius, 61.5f);
    EXPECT_EQ(settings.InputManagerTemplate, "Controls");
    EXPECT_EQ(settings.CharPool.ObjectName, "Character");
    EXPECT_EQ(settings.CharPool.ObjectCount, 60);
    EXPECT_EQ(settings.SpawnerSettings.MaxCount, 50);
    EXPECT_EQ(settings.SpawnerSettings.InitialCount, 20);
    // Exact comparison works for fractions such as 0.1 too, because the double 0.1 narrowed to
    // float is the same value as 0.1f. The second colour is written with integers in the JSON and
    // must still arrive as floats.
    EXPECT_EQ(settings.ColorSettings.Colors,
              (std::vector<engine::Color>{{0.1f, 0.2f, 0.3f, 0.4f}, {1.0f, 1.0f, 1.0f, 1.0f}}));
    EXPECT_EQ(settings.CrowdSettings.PeopleInfectRadius, 1.5f);
    EXPECT_EQ(settings.CrowdSettings.PlayerSpeed, 7.25f);
    EXPECT_EQ(settings.CrowdSettings.NearFollowRadius, 3.5f);
    EXPECT_EQ(settings.CrowdSettings.FarFollowRadius, 5.5f);
    EXPECT_EQ(settings.CrowdSettings.TeleportDistance, 21.0f);
    EXPECT_EQ(settings.GeneralSettings.MatchTimeSeconds, 90.5f);
    EXPECT_EQ(settings.GeneralSettings.PlayerCount, 4);
    EXPECT_EQ(settings.GeneralSettings.InfectTimeInterval, 0.75f);
    EXPECT_EQ(settings.GeneralSettings.PlayerNameColor, (engine::Color{1.0f, 0.84f, 0.0f, 0.5f}));
    EXPECT_EQ(settings.OtherSettings.BundleId, "com.example.crowd");
    EXPECT_EQ(settings.OtherSettings.AdsGameId, "game-id");
    EXPECT_TRUE(settings.OtherSettings.AdsTestMode);
    EXPECT_EQ(settings.OtherSettings.GameOverPlacemendId, "interstitial");
    EXPECT_EQ(settings.OtherSettings.RendPlayerPlacemendId, "rewarded");
    EXPECT_EQ(settings.XpSettings.Xp, (std::vector<int>{20, 40, 80}));
}

// One edit to the valid document that must still load, mostly a value on the border of its range.
struct Edge {
    const char* pointer;
    json value;
};

// GoogleTest finds this through the namespace of Edge and uses it to show the parameter of a
// failed case in readable form.
void PrintTo(const Edge& edge, std::ostream* out) {
    *out << edge.pointer << " = " << edge.value.dump();
}

class SettingsEdgeTest : public testing::TestWithParam<Edge> {};

TEST_P(SettingsEdgeTest, IsAccepted) {
    EXPECT_NO_THROW(ReadSettings(Changed(GetParam().pointer, GetParam().value), kFile));
}

// Each value is tried with the rest of the document unchanged, so it must also fit the rules
// between sections. With 8 players there are 7 bots, and 50 + 7 = 57 still fits the pool of 60.
// MaxCount 0 leaves InitialCount at 20, so the count at the reset may be higher than the one aimed
// for. The value is part of the case name because a pointer such as PlayerCount appears twice and
// GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    SettingsLoaderTest, SettingsEdgeTest,
    testing::Values(Edge{"/GeneralSettings/PlayerCount", 1}, Edge{"/GeneralSettings/PlayerCount", 8},
                    Edge{"/GeneralSettings/MatchTimeSeconds", 1},
                    Edge{"/GeneralSettings/InfectTimeInterval", 0},
                    Edge{"/CharPool/ObjectCount", 53},  // 50 pedestrians, 3 bots
                    Edge{"/XpSettings/Xp/0", 1}, Edge{"/CrowdSettings/PlayerSpeed", 7},  // integer as number
                    Edge{"/GeneralSettings/MatchTimeSeconds", 14400}, Edge{"/SpawnerSettings/MaxCount", 0},
                    Edge{"/SpawnerSettings/InitialCount", 0}, Edge{"/CharPool/ObjectCount", 10000},
                    Edge{"/ColorSettings/Colors/0", json::array({0, 0, 1, 1})}),
    (test_names::ByFields<&Edge::pointer, &Edge::value>{}));

// One edit to the valid document and the error it must cause. The edit and the reported field can
// be in different places: raising SpawnerSettings.InitialCount is reported at
// CharPool.ObjectCount.
struct Fault {
    const char* pointer;
    std::optional<json> value;  // none: the field is removed
    // Written as the loader reports it, with dots between members and indexes in brackets, while
    // `pointer` uses slashes: /XpSettings/Xp/1 becomes XpSettings.Xp[1]. Empty for the root.
    const char* field;
    // The complete end of the message, so a change of wording or of a limit in the loader has to
    // be made here as well.
    const char* problem;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.pointer << (fault.value ? " = " + fault.value->dump() : " removed");
}

class SettingsFaultTest : public testing::TestWithParam<Fault> {};

// A fault's case is named by the field and the problem.
const auto kFaultName = (test_names::ByIndexAndFields<&Fault::field, &Fault::problem>{});

// Only a SettingsError is caught. An exception of another type, such as one from the JSON library,
// leaves the body and fails the case.
TEST_P(SettingsFaultTest, StopsTheLoadNamingFileAndField) {
    const Fault& fault = GetParam();
    try {
        ReadSettings(Changed(fault.pointer, fault.value), kFile);
        // FAIL records the failure and returns, so a document that loads by mistake does not reach
        // the checks in the handler.
        FAIL() << "loaded";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.file(), kFile);
        EXPECT_EQ(error.field(), fault.field);
        // A fault at the root has no field part: "test/settings.json: expected an object".
        // Otherwise the field comes between the two, as in "test/settings.json: XpSettings.Xp[1]:
        // is out of range".
        const std::string field = *fault.field == '\0' ? "" : std::string(fault.field) + ": ";
        EXPECT_EQ(error.what(), std::string(kFile) + ": " + field + fault.problem);
    }
}

// The removed members lie at different depths, from a whole section to a flag inside two nested
// arrays, so the reported path has to be put together correctly through both objects and indexes.
INSTANTIATE_TEST_SUITE_P(
    Missing, SettingsFaultTest,
    testing::Values(Fault{"/GeneralSettings", std::nullopt, "GeneralSettings", "missing"},
                    Fault{"/CrowdSettings/TeleportDistance", std::nullopt, "CrowdSettings.TeleportDistance",
                          "missing"},
                    Fault{"/SceneData/0/SceneFiles/1/IsMain", std::nullopt,
                          "SceneData[0].SceneFiles[1].IsMain", "missing"},
                    Fault{"/InputManagerTemplate", std::nullopt, "InputManagerTemplate", "missing"}),
    kFaultName);

INSTANTIATE_TEST_SUITE_P(
    WrongType, SettingsFaultTest,
    testing::Values(
        Fault{"", json::array(), "", "expected an object"},
        Fault{"/CrowdSettings", json::array(), "CrowdSettings", "expected an object"},
        Fault{"/GeneralSettings/InfectTimeInterval", "0.5", "GeneralSettings.InfectTimeInterval",
              "expected a number"},
        Fault{"/GeneralSettings/PlayerCount", 2.5, "GeneralSettings.PlayerCount", "expected an integer"},
        Fault{"/OtherSettings/AdsTestMode", 1, "OtherSettings.AdsTestMode", "expected true or false"},
        Fault{"/CharPool/ObjectName", 3, "CharPool.ObjectName", "expected a string"},
        Fault{"/Quotes/Lines", "tip", "Quotes.Lines", "expected an array"},
        Fault{"/ColorSettings/Colors/0", json::array({1, 0, 0}), "ColorSettings.Colors[0]",
              "expected a colour [r, g, b, a]"},
        Fault{"/ColorSettings/Colors/1/2", "x", "ColorSettings.Colors[1][2]", "expected a number"},
        Fault{"/XpSettings/Xp/1", 3000000000LL, "XpSettings.Xp[1]", "is out of range"},
        Fault{"/XpSettings/Xp/1", -3000000000LL, "XpSettings.Xp[1]", "is out of range"},
        Fault{"/CrowdSettings/PlayerSpeed", 1e39, "CrowdSettings.PlayerSpeed", "is out of range"}),
    kFaultName);

// Values of the right type with which a match cannot run. A pool of 52 is one short of 50
// pedestrians and 3 bots; an InitialCount of 58 needs 58 + 3 = 61, more than the pool's 60. A pool
// of 0 gets the message about its own range, so that check comes before the one across sections.
// Clearing IsMain on file 1 is enough to leave scene 0 without a main file, as file 0 is not
// marked, and an empty file list is reported in the same way.
INSTANTIATE_TEST_SUITE_P(
    CannotWork, SettingsFaultTest,
    testing::Values(
        Fault{"/GeneralSettings/MatchTimeSeconds", 0.5, "GeneralSettings.MatchTimeSeconds",
              "must be from 1 to 14400"},
        Fault{"/GeneralSettings/PlayerCount", 0, "GeneralSettings.PlayerCount", "must be from 1 to 8"},
        Fault{"/GeneralSettings/PlayerCount", 9, "GeneralSettings.PlayerCount", "must be from 1 to 8"},
        Fault{"/CharPool/ObjectCount", 0, "CharPool.ObjectCount", "must be from 1 to 10000"},
        Fault{"/CharPool/ObjectCount", 52, "CharPool.ObjectCount",
              "must cover the bots and pedestrians of a match (53)"},
        // more pedestrians at the reset than aimed for: the reset's count is what the pool serves
        Fault{"/SpawnerSettings/InitialCount", 58, "CharPool.ObjectCount",
              "must cover the bots and pedestrians of a match (61)"},
        Fault{"/ColorSettings/Colors", json::array(), "ColorSettings.Colors", "must hold at least one entry"},
        Fault{"/Quotes/Lines", json::array(), "Quotes.Lines", "must hold at least one entry"},
        Fault{"/XpSettings/Xp", json::array(), "XpSettings.Xp", "must hold at least one entry"},
        Fault{"/XpSettings/Xp/2", 0, "XpSettings.Xp[2]", "must be from 1 to 1000000"},
        Fault{"/MapSettings/Radius", 0, "MapSettings.Radius", "must be greater than 0 and at most 10000"},
        Fault{"/SceneData/0/SceneFiles/1/IsMain", false, "SceneData[0].SceneFiles",
              "no file is marked IsMain"},
        Fault{"/SceneData/1/SceneFiles", json::array(), "SceneData[1].SceneFiles",
              "no file is marked IsMain"},
        Fault{"/SceneData/1/SceneName", "GameScene", "SceneData[1].SceneName",
              "repeats the name of entry 0"}),
    kFaultName);

// Values that pass a type check but break a match: each number has a range that the error names.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SettingsFaultTest,
    testing::Values(
        Fault{"/GeneralSettings/MatchTimeSeconds", 1e30, "GeneralSettings.MatchTimeSeconds",
              "must be from 1 to 14400"},
        Fault{"/GeneralSettings/InfectTimeInterval", -0.5, "GeneralSettings.InfectTimeInterval",
              "must be from 0 to 14400"},
        Fault{"/GeneralSettings/PlayerNameColor/3", 1.5, "GeneralSettings.PlayerNameColor[3]",
              "must be from 0 to 1"},
        Fault{"/SpawnerSettings/MaxCount", -5, "SpawnerSettings.MaxCount", "must be from 0 to 10000"},
        Fault{"/SpawnerSettings/InitialCount", -2147483648LL, "SpawnerSettings.InitialCount",
              "must be from 0 to 10000"},
        Fault{"/CharPool/ObjectCount", 2147483647, "CharPool.ObjectCount", "must be from 1 to 10000"},
        Fault{"/ColorSettings/Colors/1/0", -0.25, "ColorSettings.Colors[1][0]", "must be from 0 to 1"},
        Fault{"/CrowdSettings/PlayerSpeed", -7, "CrowdSettings.PlayerSpeed",
              "must be greater than 0 and at most 1000"},
        Fault{"/CrowdSettings/PeopleInfectRadius", -1, "CrowdSettings.PeopleInfectRadius",
              "must be greater than 0 and at most 10000"},
        Fault{"/CrowdSettings/NearFollowRadius", 0, "CrowdSettings.NearFollowRadius",
              "must be greater than 0 and at most 10000"},
        Fault{"/CrowdSettings/FarFollowRadius", -5, "CrowdSettings.FarFollowRadius",
              "must be greater than 0 and at most 10000"},
        Fault{"/CrowdSettings/TeleportDistance", 1e7, "CrowdSettings.TeleportDistance",
              "must be greater than 0 and at most 10000"},
        Fault{"/Markers/Markers/0/Size", -28, "Markers.Markers[0].Size",
              "must be greater than 0 and at most 10000"},
        Fault{"/XpSettings/Xp/0", 2147483647, "XpSettings.Xp[0]", "must be from 1 to 1000000"}),
    kFaultName);

// Runs the asset in the source tree through the same checks as the cases above. CROWD_SOURCE_DIR
// has to be defined by the build.
TEST(SettingsLoaderTest, ShippedAssetLoads) {
    const std::filesystem::path file = std::filesystem::path(CROWD_SOURCE_DIR) / "assets" / "settings.json";
    const SettingsAsset settings = LoadSettings(file);

    // These two values are pinned, so changing the match length or the player count in the asset
    // means changing them here.
    EXPECT_EQ(settings.GeneralSettings.MatchTimeSeconds, 90.0f);
    EXPECT_EQ(settings.GeneralSettings.PlayerCount, 5);
    // The game starts by loading this configuration.
    EXPECT_TRUE(std::ranges::any_of(settings.SceneData,
                                    [](const SceneData& scene) { return scene.SceneName == "GameScene"; }));
}

class SettingsFileTest : public testing::Test {
protected:
    // Uses one fixed file name, so each call replaces the text written before it.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file =
            std::filesystem::path(testing::TempDir()) / "crowd_settings_test.json";
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // in the file before LoadSettings opens it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(SettingsFileTest, NamesTheFileAndTheReasonWhenItCannotBeRead) {
    // A folder with a .json name exists but cannot be read as a file, which must give another
    // reason than a path that does not exist.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "settings_folder.json";
    // Raises no error if an earlier run left the folder behind.
    std::filesystem::create_directories(folder);
    // The reasons are the system's own texts for these two errors, so they depend on the platform.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {std::filesystem::path(testing::TempDir()) / "no_such_settings.json", "No such file or directory"},
        {folder, "Is a directory"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            LoadSettings(file);
            // ADD_FAILURE lets the loop go on, so the other case still runs and the folder is
            // removed at the end.
            ADD_FAILURE() << "loaded " << file;
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.what(), file.string() + ": cannot be read (" + reason + ")");
        }
    }
    std::filesystem::remove(folder);
}

TEST_F(SettingsFileTest, NamesTheFileWhenItIsNotJson) {
    // Bad syntax, and a number beyond a double, which the JSON library reports apart.
    for (const char* text : {"{\"Quotes\": ", "{\"Quotes\": 1e309}"}) {
        // The library throws a parse_error for the cut-off text and an out_of_range for 1e309.
        // Both have to come out of LoadSettings as a SettingsError, since nothing else is caught
        // here.
        const std::filesystem::path file = Write(text);
        try {
            LoadSettings(file);
            ADD_FAILURE() << "loaded " << text;
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.file(), file.string());
            // Text that does not parse has no fields yet, so the error can name only the file.
            EXPECT_TRUE(error.field().empty());
            // Only the fixed part is looked for, because the details after it come from the JSON
            // library.
            EXPECT_NE(std::string(error.what()).find(": is not valid JSON: "), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace crowd
