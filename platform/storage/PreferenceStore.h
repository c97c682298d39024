#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace storage {

// The key-value preference store: 32-bit integers, strings, 32-bit and 64-bit floats by key.
//
// The entries live in one file, rewritten atomically after every change (and by Save), so nothing
// is lost when the program ends without a Save. Every entry carries an HMAC-SHA256 of its key, type
// and value under the integrity key: an entry altered outside the program reads as absent. The key
// is a setting given by the host (see IntegrityKeyFromEnvironment); without one the check still
// finds accidental damage, but not deliberate edits.
//
// A getter answers its default when the key is absent or holds another type. A store file that
// cannot be parsed is moved aside (see SetAsideDamagedFile) and the store starts empty; one that
// cannot be read at all (no permission, a folder in its place) is left as it is, and the store starts
// empty and saves nothing. That, an altered entry and a failed write are reported to the error sink,
// and the store goes on with the values it holds in memory.
class PreferenceStore {
public:
    using ErrorSink = std::function<void(std::string_view message)>;

    PreferenceStore(std::filesystem::path file, std::string integrityKey, ErrorSink onError = {});
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    double GetDouble(std::string_view key, double defaultValue) const;
    void SetDouble(std::string_view key, double value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void Save();
    void DeleteAll();

    const std::filesystem::path& file() const { return _file; }

private:
    using Value = std::variant<int, std::string, float, double>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    void Load();
    void Write();
    void Report(std::string_view message) const;

    std::filesystem::path _file;
    std::string _integrityKey;
    ErrorSink _onError;
    std::map<std::string, Value, std::less<>> _entries;
    bool _fileLeftAlone = false;  // unreadable or damaged, and not set aside: never written
};

// The environment variable that holds the integrity key of the preference store.
inline constexpr const char* kIntegrityKeyVariable = "CROWD_PREFERENCES_KEY";

// The integrity key from kIntegrityKeyVariable, or empty when it is unset.
std::string IntegrityKeyFromEnvironment();

}  // namespace storage
