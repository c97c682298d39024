#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/shell/profile/IStorage.h"

namespace crowd {

// The process-wide key-value store. At its first use it makes a ProtectedPrefsStorage and sets its
// logger "LocalStorage" to level Error; every operation forwards to that store. Main thread only.
class LocalStorage {
public:
    LocalStorage() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0) { return Impl().GetInt(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { Impl().SetInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Impl().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Impl().SetString(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Impl().GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Impl().SetFloat(key, value); }
    static double GetDouble(std::string_view key, double defaultValue = 0) {
        return Impl().GetDouble(key, defaultValue);
    }
    static void SetDouble(std::string_view key, double value = 0) { Impl().SetDouble(key, value); }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return Impl().GetBool(key, defaultValue);
    }
    static void SetBool(std::string_view key, bool value) { Impl().SetBool(key, value); }
    template <class T>
    static T GetObject(std::string_view key) {
        return Impl().GetObject<T>(key);
    }
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        Impl().SetObject(key, value);
    }
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultvalue = 0) {
        return Impl().GetLong(key, defaultvalue);
    }
    static void SetLong(std::string_view key, std::int64_t value) { Impl().SetLong(key, value); }
    static bool HasKey(std::string_view key) { return Impl().HasKey(key); }
    static void DeleteKey(std::string_view key) { Impl().DeleteKey(key); }
    static void Save() { Impl().Save(); }
    static void DeleteAll() { Impl().DeleteAll(); }

    // Puts `storage` in place of the store (the host with a store of its own settings, or a test);
    // nullptr makes the next use prepare the default store again.
    static void StorageImpl(std::unique_ptr<IStorage> storage);

private:
    static IStorage& Impl();
};

}  // namespace crowd
