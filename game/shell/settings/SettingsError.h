#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace crowd {

// Bad data in the settings asset. Names the file and the field path of the fault
// ("GeneralSettings.PlayerCount", "SceneData[1].SceneFiles[0].IsMain"; empty when the fault is
// the file as a whole): "<file>: <field>: <problem>".
class SettingsError : public std::runtime_error {
public:
    SettingsError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + problem),
          _file(std::move(file)),
          _field(std::move(field)) {}

    const std::string& file() const { return _file; }
    const std::string& field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

}  // namespace crowd
