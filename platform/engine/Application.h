#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application's place in the system: the persistent data directory and opening URLs.
// Main thread only.
class Application {
public:
    // Where the game keeps its files. Defaults to $XDG_DATA_HOME/crowd, or ~/.local/share/crowd
    // when XDG_DATA_HOME is unset or not absolute, or ./crowd-data when there is no home either.
    static const std::filesystem::path& persistentDataPath();
    static void persistentDataPath(std::filesystem::path path);
    // The default, from the environment as it is now.
    static std::filesystem::path DefaultPersistentDataPath();

    // A headless engine opens nothing: the URL is recorded and printed on the console (without
    // control characters). It never passes through a shell.
    static void OpenUrl(std::string_view url);
    static const std::vector<std::string>& openedUrls();
};

}  // namespace engine
