#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace crowd {

// A key-value store. Every getter returns its default argument when the key is absent (or holds a
// value of another kind).
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue = 0) = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultvalue = 0) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;
    virtual void DeleteAll() = 0;

    // A value of any type that nlohmann::json converts, kept as its JSON text under `key`. Absent
    // or unreadable text gives a default-made value.
    template <class T>
    T GetObject(std::string_view key) {
        const nlohmann::json json = nlohmann::json::parse(GetString(key), nullptr, false);
        if (json.is_discarded())
            return T{};
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception&) {
            return T{};
        }
    }

    template <class T>
    void SetObject(std::string_view key, const T& value) {
        SetString(key, nlohmann::json(value).dump());
    }
};

}  // namespace crowd
