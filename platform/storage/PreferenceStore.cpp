/*
 * Keeps preferences in a map in memory and mirrors them to one JSON file with a keyed check on
 * each entry. The constructor loads the file once; after that, getters read only the map, while
 * changes and Save rebuild the whole document from it and pass it to WriteFileAtomically. Loading
 * verifies an entry's check before decoding its value, so both directions must serialise a value
 * identically. When an existing file cannot be read, or is damaged and cannot be moved aside, a
 * flag stops writing for the life of the object.
 */
#include "platform/storage/PreferenceStore.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/FileSafety.h"
#include "platform/storage/Sha256.h"

namespace storage {
namespace {

using Json = nlohmann::json;

// The file holds {"<key>": {"type": "int"|"string"|"float"|"double", "value": ..., "check": "<hex>"}}.
// Floats are kept as the hexadecimal text of their bits, so every value, NaN included, comes back
// exactly. Text that is not UTF-8 is written with U+FFFD in place of the bad bytes.
constexpr std::array kTypeNames{"int", "string", "float", "double"};

// Fills the text from its last digit backwards, four bits at a time, and keeps leading zeros: the
// byte 0x0a gives "0a" and the bits of 1.0f give "3f800000". ParseHex relies on that fixed width.
template <class Bits>
std::string HexText(Bits bits) {
    std::string text(2 * sizeof(Bits), '0');
    for (std::size_t i = text.size(); i-- > 0; bits >>= 4)
        text[i] = "0123456789abcdef"[bits & 0xF];
    return text;
}

template <class Bits>
std::optional<Bits> ParseHex(const std::string& text) {
    Bits bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // The whole text must be digits of exactly the type's width. For a float, "3f800000" passes,
    // while "3f80" parses as a number but is refused for its length.
    if (error != std::errc() || end != text.data() + text.size() || text.size() != 2 * sizeof(Bits))
        return std::nullopt;
    return bits;
}

template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

Json Encode(const std::variant<int, std::string, float, double>& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // Floating-point values become text because JSON has no NaN or infinity and a decimal
            // form might not restore the same bits. The other types map directly to a JSON number
            // or string.
            if constexpr (std::is_floating_point_v<T>)
                return HexText(std::bit_cast<BitsOf<T>>(v));
            else
                return v;
        },
        value);
}

std::optional<int> DecodeInt(const Json& json) {
    // The library stores parsed non-negative integers as unsigned and negative ones as signed, so
    // each is range-checked in its own 64-bit type before narrowing. 2147483647 passes and
    // 2147483648 is refused; a number with a fraction, such as 1.0, is refused as well.
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= INT32_MAX
                      : json.is_number_integer()
                          ? json.get<std::int64_t>() >= INT32_MIN && json.get<std::int64_t>() <= INT32_MAX
                          : false;
    return fits ? std::optional<int>(json.get<int>()) : std::nullopt;
}

template <class T>
std::optional<T> DecodeFloat(const Json& json) {
    if (!json.is_string())
        return std::nullopt;
    const std::optional<BitsOf<T>> bits = ParseHex<BitsOf<T>>(json.get<std::string>());
    return bits ? std::optional<T>(std::bit_cast<T>(*bits)) : std::nullopt;
}

// The value of type kTypeNames[type] that `json` encodes, or nullopt when it encodes none.
std::optional<std::variant<int, std::string, float, double>> Decode(std::size_t type, const Json& json) {
    // The case numbers are positions in kTypeNames and also the order of the alternatives in the
    // variant. Write picks the name by the variant's index, so all three orders must stay the
    // same.
    switch (type) {
        case 0:
            if (auto value = DecodeInt(json))
                return *value;
            break;
        case 1:
            if (json.is_string())
                return json.get<std::string>();
            break;
        case 2:
            if (auto value = DecodeFloat<float>(json))
                return *value;
            break;
        case 3:
            if (auto value = DecodeFloat<double>(json))
                return *value;
            break;
    }
    return std::nullopt;
}

// Returns the array size when nothing matches, including for JSON that is not a string; Load
// treats that as an unknown type.
std::size_t TypeIndex(const Json& name) {
    for (std::size_t t = 0; t < std::size(kTypeNames); ++t)
        if (name == kTypeNames[t])
            return t;
    return std::size(kTypeNames);
}

std::string Dump(const Json& json) {
    // Compact output, with bad UTF-8 replaced instead of raising. Check and Write both use it, so
    // a check computed over replaced text still matches after the file is read back.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Check(const std::string& integrityKey, std::string_view key, const char* type,
                  const Json& value) {
    // The signed text is a JSON array such as ["volume","int",7]. Its quoting keeps the boundaries
    // between key, type and value distinct, and including the key means a valid entry copied under
    // another key fails. Changing this layout invalidates the entries in existing files.
    const Digest digest = HmacSha256(integrityKey, Dump(Json::array({key, type, value})));
    std::string text;
    for (std::uint8_t byte : digest)
        text += HexText(byte);
    return text;
}

// Reads the whole file; nullopt when there is none. Raises std::filesystem::filesystem_error when
// there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    try {
        return ReadWholeFile(path);
    } catch (const std::filesystem::filesystem_error& error) {
        // Only a missing file counts as a normal first start; other errors go on to Load, which
        // then stops all writing.
        if (error.code() == std::errc::no_such_file_or_directory)
            return std::nullopt;
        throw;
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, std::string integrityKey, ErrorSink onError)
    : _file(std::move(file)), _integrityKey(std::move(integrityKey)), _onError(std::move(onError)) {
    // Load may call the error sink, so the sink must be usable before the constructor returns.
    Load();
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end())
        return defaultValue;
    // Types are not converted: after SetInt("x", 1), GetFloat("x", 0.5f) answers 0.5.
    const T* value = std::get_if<T>(&entry->second);
    return value != nullptr ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}
void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

double PreferenceStore::GetDouble(std::string_view key, double defaultValue) const {
    return Get(key, defaultValue);
}
void PreferenceStore::SetDouble(std::string_view key, double value) {
    Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _entries.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto entry = _entries.find(key);
    // Deleting an absent key leaves the file untouched.
    if (entry == _entries.end())
        return;
    _entries.erase(entry);
    Write();
}

void PreferenceStore::Save() {
    Write();
}

void PreferenceStore::DeleteAll() {
    _entries.clear();
    Write();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Replaces the type along with the value, so a key can change from int to string. The map
    // keeps the new value even if the write then fails.
    _entries.insert_or_assign(std::string(key), std::move(value));
    Write();
}

void PreferenceStore::Load() {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(_file);
    } catch (const std::exception& error) {
        // Its content may be whole: it stays where it is, and nothing may overwrite it unseen.
        _fileLeftAlone = true;
        Report("Preference file " + _file.string() + " cannot be read (" + error.what() +
               "); it is left as it is and nothing is saved while the program runs; starting empty");
        return;
    }
    if (!bytes)
        return;
    Json document;
    try {
        document = Json::parse(*bytes);
        if (!document.is_object())
            throw std::runtime_error("the file does not hold a JSON object");
    } catch (const std::exception& error) {
        std::string message = "Preference file " + _file.string() + " cannot be read (" + error.what() + ")";
        try {
            // After a successful move the path is free, and the next write creates a new file
            // there. With writes turned off the call raises, so the flag is set and this store
            // stays unsaved even if writes are allowed again later.
            message += "; kept as " + SetAsideDamagedFile(_file, SetAside::Move).string();
        } catch (const std::exception& setAsideError) {
            // It stays where it is, and nothing may overwrite it unseen.
            _fileLeftAlone = true;
            message += std::string("; it could not be moved aside (") + setAsideError.what() +
                       ") and nothing is saved while the program runs";
        }
        Report(message + "; starting empty");
        return;
    }

    for (const auto& [key, entry] : document.items()) {
        std::optional<Value> value;
        // Both members must be present before they are looked up below. A missing type becomes
        // null, which matches no name.
        if (entry.is_object() && entry.contains("value") && entry.contains("check")) {
            const std::size_t type = TypeIndex(entry.value("type", Json()));
            const Json& encoded = entry["value"];
            if (type < std::size(kTypeNames) &&
                entry["check"] == Check(_integrityKey, key, kTypeNames[type], encoded))
                value = Decode(type, encoded);
        }
        // An entry left out here is also missing from the next document Write builds, so it
        // disappears from the file at the next save.
        if (value)
            _entries.emplace(key, std::move(*value));
        else
            Report("Preference entry \"" + key + "\" failed its integrity check and is ignored");
    }
}

void PreferenceStore::Write() {
    if (_fileLeftAlone)
        return;
    Json document = Json::object();
    for (const auto& [key, value] : _entries) {
        const char* type = kTypeNames[value.index()];
        Json encoded = Encode(value);
        // Braced initialisers are evaluated in order, so the check is computed while the encoded
        // value is still intact; putting "value" first would sign a moved-from object.
        document[key] = {{"type", type},
                         {"check", Check(_integrityKey, key, type, encoded)},
                         {"value", std::move(encoded)}};
    }
    try {
        WriteFileAtomically(_file, Dump(document));
    } catch (const std::exception& error) {
        // The failure stops here: the setter returns normally, and the next change tries again
        // with the whole map.
        Report(std::string("Preferences not saved: ") + error.what());
    }
}

void PreferenceStore::Report(std::string_view message) const {
    if (_onError)
        _onError(message);
}

std::string IntegrityKeyFromEnvironment() {
    const char* key = std::getenv(kIntegrityKeyVariable);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return key != nullptr ? key : "";
}

}  // namespace storage
