/*
 * Turns the JSON settings into a SettingsAsset and stops at the first fault with a SettingsError.
 * The Read overloads convert a value by the type of its target; for a record, Read calls that
 * record's Map, whose lines call Field again, so the descent follows the nesting of the records.
 * Rules run right after their member is read, and the check that spans several records comes last.
 * Keys that no Map asks for are ignored.
 */
#include "game/shell/settings/SettingsLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "game/shell/settings/SettingsError.h"
#include "platform/storage/FileSafety.h"

namespace crowd {
namespace {

using nlohmann::json;

// One value of the document with the path that errors name. Calling a field with a member name
// reads that member into a record field and checks it with the given rules; the records' `Map`
// functions below list their members this way, once each.
class Field {
public:
    // Only the path is owned. The file name and the JSON value are held by reference, so both must
    // outlive the Field and the Fields derived from it.
    Field(const std::string& file, const json& value, std::string path)
        : _file(file), _value(value), _path(std::move(path)) {}

    const json& value() const { return _value; }

    Field Member(std::string_view name) const {
        // The path is built before the lookup so that a missing member can be named. At the root
        // there is no leading dot: "CharPool", then "CharPool.ObjectCount".
        std::string path = _path.empty() ? std::string(name) : _path + "." + std::string(name);
        const auto found = _value.find(name);
        if (found == _value.end())
            throw SettingsError(_file, std::move(path), "missing");
        return {_file, *found, std::move(path)};
    }

    Field Element(std::size_t index) const {
        // The index is not checked here; callers stay below the array's size.
        return {_file, _value[index], _path + "[" + std::to_string(index) + "]"};
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw SettingsError(_file, _path, problem); }

    // The rules run from left to right on the converted value, so a rule may rely on those listed
    // before it having passed.
    template <class T, class... Rules>
    void operator()(std::string_view name, T& out, const Rules&... rules) const {
        const Field member = Member(name);
        // The Read overloads are declared further down. They are found through the namespace of
        // the Field argument when this template is instantiated.
        Read(member, out);
        (rules(member, out), ...);
    }

private:
    const std::string& _file;
    const json& _value;
    std::string _path;
};

// Reading by the type of the record field.

void Read(const Field& field, float& out) {
    const json& value = field.value();
    if (!value.is_number())
        field.Fail("expected a number");
    const double number = value.get<double>();
    // Tested before the cast, because converting a double beyond float's range is undefined: 1e39
    // is refused here. The negated form also refuses NaN, for which every ordered comparison is
    // false.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        field.Fail("is out of range");
    out = static_cast<float>(number);
}

void Read(const Field& field, int& out) {
    const json& value = field.value();
    // A number written with a fraction, such as 3.0, is stored as floating point and is refused
    // even though its value is whole.
    if (!value.is_number_integer())
        field.Fail("expected an integer");
    // The parser keeps non-negative integers as unsigned, so each kind is tested in its own type.
    // Read as signed, 18446744073709551615 would turn into -1 and seem to fit.
    const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                 : std::in_range<int>(value.get<std::int64_t>());
    if (!fits)
        field.Fail("is out of range");
    out = value.get<int>();
}

void Read(const Field& field, bool& out) {
    if (!field.value().is_boolean())
        field.Fail("expected true or false");
    out = field.value().get<bool>();
}

void Read(const Field& field, std::string& out) {
    if (!field.value().is_string())
        field.Fail("expected a string");
    out = field.value().get<std::string>();
}

void Read(const Field& field, engine::Color& out) {
    const json& value = field.value();
    // The size is settled first because Element does not check its index. Reading by element lets
    // an error name the channel, as in "GeneralSettings.PlayerNameColor[2]".
    if (!value.is_array() || value.size() != 4)
        field.Fail("expected a colour [r, g, b, a]");
    Read(field.Element(0), out.r);
    Read(field.Element(1), out.g);
    Read(field.Element(2), out.b);
    Read(field.Element(3), out.a);
}

template <class T>
void Read(const Field& field, std::vector<T>& out) {
    const json& value = field.value();
    if (!value.is_array())
        field.Fail("expected an array");
    // Replaces earlier content and keeps each entry at its JSON index, which EachEntry relies on.
    // An empty array is accepted here; lists that need an entry add NotEmpty.
    out.assign(value.size(), T{});
    for (std::size_t i = 0; i < out.size(); ++i)
        Read(field.Element(i), out[i]);
}

// Chosen for types that have a Map overload, so a new record becomes readable, alone or in a
// vector, once its Map is written.
template <class Record>
requires requires(const Field& field, Record& record) {
    Map(field, record);
}
void Read(const Field& field, Record& out) {
    // Without this test a value of the wrong kind would be reported as a missing first member.
    if (!field.value().is_object())
        field.Fail("expected an object");
    Map(field, out);
}

// Rules: each checks a value just read and fails at its field.

// The ranges of the numbers: a match of at most four hours; at most as many characters as memory
// holds at once (the pool keeps twice its count ready); speeds, radii, distances and sizes greater
// than 0 and below the size of any map or screen; colour channels from 0 to 1.
constexpr float kLongestMatchSeconds = 4 * 60 * 60;
constexpr int kMostCharacters = 10000;
constexpr float kHighestSpeed = 1000.0f;      // world units per second
constexpr float kLongestDistance = 10000.0f;  // world units, and screen units for marker sizes
constexpr int kMostLevelXp = 1000000;

std::string Text(float number) {
    std::ostringstream text;
    // Stream output leaves off trailing zeros, so a limit reads "10000" in the message and not
    // "10000.000000".
    text << number;
    return text.str();
}

std::string Text(int number) {
    return std::to_string(number);
}

template <class Number>
auto Between(Number minimum, Number maximum) {
    // Both ends are allowed. NaN would pass these comparisons, but Read has already refused it.
    return [minimum, maximum](const Field& field, Number value) {
        if (value < minimum || value > maximum)
            field.Fail("must be from " + Text(minimum) + " to " + Text(maximum));
    };
}

auto PositiveUpTo(float maximum) {
    return [maximum](const Field& field, float value) {
        if (!(value > 0.0f) || value > maximum)
            field.Fail("must be greater than 0 and at most " + Text(maximum));
    };
}

auto ColourChannels() {
    return [](const Field& field, const engine::Color& colour) {
        const std::array channels{colour.r, colour.g, colour.b, colour.a};
        // Channel order must match Read for colours, since the index goes into the error path: the
        // alpha of the second colour is "ColorSettings.Colors[1][3]".
        for (std::size_t i = 0; i < channels.size(); ++i)
            Between(0.0f, 1.0f)(field.Element(i), channels[i]);
    };
}

auto NotEmpty() {
    return [](const Field& field, const auto& list) {
        if (list.empty())
            field.Fail("must hold at least one entry");
    };
}

template <class Rule>
auto EachEntry(Rule rule) {
    // The rule is captured by copy because the parameter is gone by the time the returned function
    // runs.
    return [rule](const Field& field, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            rule(field.Element(i), list[i]);
    };
}

auto HasMainFile() {
    return [](const Field& field, const std::vector<SceneFile>& files) {
        // Also true for an empty list, so a scene configuration without files is refused here.
        if (std::ranges::none_of(files, &SceneFile::IsMain))
            field.Fail("no file is marked IsMain");
    };
}

auto UniqueSceneNames() {
    return [](const Field& field, const std::vector<SceneData>& scenes) {
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            // Each entry is compared with those before it, so the later one is blamed: for "A",
            // "B", "A" the error is at SceneData[2].SceneName and names entry 0.
            for (std::size_t j = 0; j < i; ++j) {
                if (scenes[j].SceneName == scenes[i].SceneName) {
                    field.Element(i)
                        .Member("SceneName")
                        .Fail("repeats the name of entry " + std::to_string(j));
                }
            }
        }
    };
}

// The pool serves the bots and every pedestrian of a match; the spawner never brings more than
// the larger of its two counts.
void CheckPoolCoversMatch(const Field& asset, const SettingsAsset& settings) {
    const std::int64_t pedestrians =
        std::max(settings.SpawnerSettings.MaxCount, settings.SpawnerSettings.InitialCount);
    // The player's own leader takes nothing from the pool, hence the minus one. With MaxCount 100,
    // InitialCount 120 and PlayerCount 5, needed is 120 + 5 - 1 = 124, so an ObjectCount of 123
    // fails.
    const std::int64_t needed = pedestrians + settings.GeneralSettings.PlayerCount - 1;
    if (settings.CharPool.ObjectCount < needed) {
        asset.Member("CharPool")
            .Member("ObjectCount")
            .Fail("must cover the bots and pedestrians of a match (" + std::to_string(needed) + ")");
    }
}

// The members of each record.

void Map(const Field& f, GeneralSettings& s) {
    f("MatchTimeSeconds", s.MatchTimeSeconds, Between(1.0f, kLongestMatchSeconds));
    f("PlayerCount", s.PlayerCount, Between(1, 8));
    // Zero is allowed here, unlike for the match time.
    f("InfectTimeInterval", s.InfectTimeInterval, Between(0.0f, kLongestMatchSeconds));
    f("PlayerNameColor", s.PlayerNameColor, ColourChannels());
}

void Map(const Field& f, CrowdSettings& s) {
    f("PeopleInfectRadius", s.PeopleInfectRadius, PositiveUpTo(kLongestDistance));
    f("PlayerSpeed", s.PlayerSpeed, PositiveUpTo(kHighestSpeed));
    f("NearFollowRadius", s.NearFollowRadius, PositiveUpTo(kLongestDistance));
    f("FarFollowRadius", s.FarFollowRadius, PositiveUpTo(kLongestDistance));
    f("TeleportDistance", s.TeleportDistance, PositiveUpTo(kLongestDistance));
}

void Map(const Field& f, SpawnerSettings& s) {
    f("MaxCount", s.MaxCount, Between(0, kMostCharacters));
    f("InitialCount", s.InitialCount, Between(0, kMostCharacters));
}

void Map(const Field& f, ColorSettings& s) {
    f("Colors", s.Colors, NotEmpty(), EachEntry(ColourChannels()));
}

void Map(const Field& f, PoolSettings& s) {
    f("ObjectName", s.ObjectName);
    f("ObjectCount", s.ObjectCount, Between(1, kMostCharacters));
}

void Map(const Field& f, Quotes& s) {
    f("Lines", s.Lines, NotEmpty());
}

void Map(const Field& f, OtherSettings& s) {
    f("BundleId", s.BundleId);
    f("AdsGameId", s.AdsGameId);
    f("AdsTestMode", s.AdsTestMode);
    f("GameOverPlacemendId", s.GameOverPlacemendId);
    f("RendPlayerPlacemendId", s.RendPlayerPlacemendId);
}

void Map(const Field& f, XpSettings& s) {
    f("Xp", s.Xp, NotEmpty(), EachEntry(Between(1, kMostLevelXp)));
}

void Map(const Field& f, MapSettings& s) {
    f("Radius", s.Radius, PositiveUpTo(kLongestDistance));
}

void Map(const Field& f, MapMarker& s) {
    f("Name", s.Name);
    f("Sprite", s.Sprite);
    f("Size", s.Size, PositiveUpTo(kLongestDistance));
}

void Map(const Field& f, MapMarkers& s) {
    // No rule is given, so an empty marker list loads.
    f("Markers", s.Markers);
}

void Map(const Field& f, SceneFile& s) {
    f("SceneFileName", s.SceneFileName);
    f("IsMain", s.IsMain);
}

void Map(const Field& f, SceneData& s) {
    f("SceneName", s.SceneName);
    f("SceneFiles", s.SceneFiles, HasMainFile());
}

void Map(const Field& f, SettingsAsset& s) {
    f("Quotes", s.Quotes);
    f("SceneData", s.SceneData, UniqueSceneNames());
    f("InputManagerTemplate", s.InputManagerTemplate);
    f("Markers", s.Markers);
    f("MapSettings", s.MapSettings);
    f("CharPool", s.CharPool);
    f("SpawnerSettings", s.SpawnerSettings);
    f("ColorSettings", s.ColorSettings);
    f("CrowdSettings", s.CrowdSettings);
    f("GeneralSettings", s.GeneralSettings);
    f("OtherSettings", s.OtherSettings);
    f("XpSettings", s.XpSettings);
    // Must stay after the reads above: it compares members of three records, which would still be
    // zero earlier.
    CheckPoolCoversMatch(f, s);
}

}  // namespace

SettingsAsset ReadSettings(const json& document, const std::string& fileName) {
    SettingsAsset settings;
    // The root has an empty path, so a document that is not an object is reported against the file
    // alone.
    Read(Field(fileName, document, ""), settings);
    return settings;
}

SettingsAsset LoadSettings(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    std::string text;
    try {
        text = storage::ReadWholeFile(file);
    } catch (const std::filesystem::filesystem_error& error) {  // none, or a folder in its place
        throw SettingsError(fileName, "", "cannot be read (" + error.code().message() + ")");
    }
    // Declared outside the try block because it is still needed after it.
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {  // bad syntax, and numbers beyond a double (1e309)
        throw SettingsError(fileName, "", std::string("is not valid JSON: ") + error.what());
    }
    return ReadSettings(document, fileName);
}

}  // namespace crowd
