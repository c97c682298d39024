/*
 * Forwards the key-value calls to the platform's preference store and adds the two types it lays
 * over others, booleans and 64-bit integers. A key written by SetBool is therefore an integer
 * entry, and one written by SetLong a string entry, for the other readers too. The writers here do
 * not call Save themselves; it is forwarded as a call of its own.
 */
#include "game/shell/profile/ProtectedPrefsStorage.h"

#include <charconv>

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/StoredFiles.h"
#include "platform/engine/Application.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("ProtectedPrefsStorage");
    return log;
}

}  // namespace

// Delegates to the other constructor, so the store and its error callback are set up in one place.
// The data directory and the key are looked up when the object is made.
ProtectedPrefsStorage::ProtectedPrefsStorage()
    : ProtectedPrefsStorage(engine::Application::persistentDataPath() / kPreferencesFile,
                            storage::IntegrityKeyFromEnvironment()) {}

// The callback captures nothing, so it does not depend on this object's address or lifetime.
ProtectedPrefsStorage::ProtectedPrefsStorage(std::filesystem::path file, std::string integrityKey)
    : _store(std::move(file), std::move(integrityKey), [](std::string_view message) { Log().Err(message); }) {
}

int ProtectedPrefsStorage::GetInt(std::string_view key, int defaultValue) {
    return _store.GetInt(key, defaultValue);
}
void ProtectedPrefsStorage::SetInt(std::string_view key, int value) {
    _store.SetInt(key, value);
}

std::string ProtectedPrefsStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return _store.GetString(key, defaultValue);
}
void ProtectedPrefsStorage::SetString(std::string_view key, std::string_view value) {
    _store.SetString(key, value);
}

float ProtectedPrefsStorage::GetFloat(std::string_view key, float defaultValue) {
    return _store.GetFloat(key, defaultValue);
}
void ProtectedPrefsStorage::SetFloat(std::string_view key, float value) {
    _store.SetFloat(key, value);
}

double ProtectedPrefsStorage::GetDouble(std::string_view key, double defaultValue) {
    return _store.GetDouble(key, defaultValue);
}
void ProtectedPrefsStorage::SetDouble(std::string_view key, double value) {
    _store.SetDouble(key, value);
}

bool ProtectedPrefsStorage::GetBool(std::string_view key, bool defaultValue) {
    // HasKey separates an absent key from a stored one, so the 0 given to GetInt does not hide the
    // caller's default. With a default of true, an absent key reads true but a stored 2 reads
    // false.
    return _store.HasKey(key) ? _store.GetInt(key, 0) == 1 : defaultValue;
}
void ProtectedPrefsStorage::SetBool(std::string_view key, bool value) {
    _store.SetInt(key, value ? 1 : 0);
}

std::int64_t ProtectedPrefsStorage::GetLong(std::string_view key, std::int64_t defaultvalue) {
    // The default goes in as text, so an absent key takes the same path as a stored one: 7 becomes
    // "7" and parses back to 7, without an error line.
    const std::string text = _store.GetString(key, std::to_string(defaultvalue));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed, because from_chars also succeeds on a leading part: "12x" gives 12
    // with the end at the x. Empty text and numbers beyond 64 bits set the error instead.
    if (error == std::errc() && end == text.data() + text.size())
        return value;
    Log().ErrF("Preference \"{0}\" does not hold a 64-bit integer; read as absent", {key});
    return defaultvalue;
}
void ProtectedPrefsStorage::SetLong(std::string_view key, std::int64_t value) {
    _store.SetString(key, std::to_string(value));
}

bool ProtectedPrefsStorage::HasKey(std::string_view key) {
    return _store.HasKey(key);
}
void ProtectedPrefsStorage::DeleteKey(std::string_view key) {
    _store.DeleteKey(key);
}
void ProtectedPrefsStorage::Save() {
    _store.Save();
}
void ProtectedPrefsStorage::DeleteAll() {
    _store.DeleteAll();
}

}  // namespace crowd
