#pragma once

#include <filesystem>

#include "platform/engine/Application.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd::test_support {

// A temporary folder that is the engine's persistent data directory while it lives.
class DataDirectory : public TemporaryFolder {
public:
    DataDirectory() : _previous(engine::Application::persistentDataPath()) {
        engine::Application::persistentDataPath(path());
    }
    ~DataDirectory() { engine::Application::persistentDataPath(_previous); }

    // The files whose names start with `prefix`.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        return found;
    }

private:
    std::filesystem::path _previous;
};

}  // namespace crowd::test_support
