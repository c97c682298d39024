/*
 * Converts the player profile to JSON text and back. Reading starts from a new profile and passes
 * each key through one helper, which either stores the value or keeps the default and records a
 * fault, so a bad key costs only itself. Text that does not parse, or is not an object, raises
 * instead and yields no profile. Values that are well formed but unsuitable, such as level 0 or an
 * empty skin list, pass here and are repaired by PlayerStateController.
 */
#include "game/shell/profile/PlayerStateFormat.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "game/shell/profile/JsonCount.h"
#include "game/shell/services/NameText.h"

namespace crowd {
namespace {

using Json = nlohmann::json;

// One bad item rejects the whole list: [0, 3, "x"] gives none, and the profile keeps its default
// skins. An empty array is a valid, empty list.
std::optional<std::vector<int>> ReadCounts(const Json& value) {
    if (!value.is_array())
        return std::nullopt;
    std::vector<int> counts;
    for (const Json& item : value) {
        const std::optional<int> count = ReadCount(item);
        if (!count)
            return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

// The name as the name form would have taken it: without control characters, and no longer than the
// form accepts. The player's own name is shown on every line of the screens, so a huge one from an
// edited file would flood them.
std::string AsTyped(std::string name) {
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be
    // negative there, count as below 0x20 and be erased.
    std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    return FitName(name);
}

}  // namespace

std::string PlayerStateFormat::Write(const ReadonlyPlayerData& state) {
    nlohmann::ordered_json json;
    // A default-constructed JSON value is null, which stands for the empty name. The ordered type
    // writes the keys in the order they are set here.
    json["Name"] = state.Name().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(state.Name());
    json["MaxScore"] = state.MaxScore();
    json["HasRated"] = state.HasRated();
    json["CurrentSkin"] = state.CurrentSkin();
    json["PlayerSkins"] = state._playerskins;
    json["Coins"] = state.Coins();
    json["Level"] = state.Level();
    json["CurrentXp"] = state.CurrentXp();
    // A name that is not UTF-8 is written with U+FFFD in place of its bad bytes, never refused.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

PlayerStateFormat::ReadResult PlayerStateFormat::Read(std::string_view text) {
    const Json json = Json::parse(text);
    if (!json.is_object())
        throw std::runtime_error("the text is not a JSON object");

    ReadResult result{std::make_unique<MutablePlayerData>(), {}};
    MutablePlayerData& state = *result.state;
    // Each store callback returns whether the value had the right form. A missing key skips the
    // callback and is no fault, while "Level": "x" adds the fault "Level" is not a level and
    // leaves the default.
    const auto read = [&](const char* key, const char* expected, auto&& store) {
        const auto value = json.find(key);
        if (value != json.end() && !store(*value))
            result.faults.push_back(std::string("\"") + key + "\" is not " + expected);
    };
    // The parameter type selects the overload that takes an int, since getter and writer share a
    // name. The returned callback copies the member pointer but refers to the profile, so it must
    // be used while that profile exists.
    const auto count = [&](void (ReadonlyPlayerData::*writer)(int)) {
        return [&state, writer](const Json& value) {
            const std::optional<int> number = ReadCount(value);
            if (number)
                (state.*writer)(*number);
            return number.has_value();
        };
    };

    // Null is accepted without storing anything, which matches how Write puts down an empty name.
    read("Name", "a string or null", [&](const Json& value) {
        if (value.is_string())
            state.Name(AsTyped(value.get<std::string>()));
        return value.is_string() || value.is_null();
    });
    read("MaxScore", "a count", count(&ReadonlyPlayerData::MaxScore));
    read("HasRated", "true or false", [&](const Json& value) {
        if (value.is_boolean())
            state.HasRated(value.get<bool>());
        return value.is_boolean();
    });
    read("CurrentSkin", "a skin index", count(&ReadonlyPlayerData::CurrentSkin));
    read("PlayerSkins", "a list of skin indices", [&](const Json& value) {
        std::optional<std::vector<int>> skins = ReadCounts(value);
        if (skins)
            state._playerskins = std::move(*skins);
        return skins.has_value();
    });
    read("Coins", "a count", count(&ReadonlyPlayerData::Coins));
    read("Level", "a level", count(&ReadonlyPlayerData::Level));
    read("CurrentXp", "a count", count(&ReadonlyPlayerData::CurrentXp));
    return result;
}

}  // namespace crowd
