#pragma once

#include <filesystem>
#include <string>

#include "game/shell/profile/IStorage.h"
#include "platform/storage/PreferenceStore.h"

namespace crowd {

// The key-value store over the platform's tamper-resistant preference store. Booleans are kept as
// the integers 1 and 0, 64-bit integers as their decimal text.
class ProtectedPrefsStorage final : public IStorage {
public:
    // The store file "Preferences.json" in the engine's persistent data directory, with the
    // integrity key of the environment (storage::IntegrityKeyFromEnvironment).
    ProtectedPrefsStorage();
    ProtectedPrefsStorage(std::filesystem::path file, std::string integrityKey);

    int GetInt(std::string_view key, int defaultValue = 0) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;
    float GetFloat(std::string_view key, float defaultValue = 0) override;
    void SetFloat(std::string_view key, float value) override;
    double GetDouble(std::string_view key, double defaultValue = 0) override;
    void SetDouble(std::string_view key, double value) override;
    // True exactly when the key holds the integer 1; the default when the key is absent.
    bool GetBool(std::string_view key, bool defaultValue = false) override;
    void SetBool(std::string_view key, bool value) override;
    // Text under the key that is not a 64-bit decimal integer reads as absent, with an error line.
    std::int64_t GetLong(std::string_view key, std::int64_t defaultvalue = 0) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void Save() override;
    void DeleteAll() override;

private:
    storage::PreferenceStore _store;
};

}  // namespace crowd
