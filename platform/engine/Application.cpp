/*
 * Works out the data directory and records opened URLs, both kept in function statics shared by
 * the whole process.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "platform/engine/Console.h"

namespace engine {

std::filesystem::path Application::DefaultPersistentDataPath() {
    // An empty value is not an absolute path, so it falls through to HOME, which need only be
    // non-empty.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "crowd";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "crowd";
    return std::filesystem::current_path() / "crowd-data";
}

namespace {

// The default is taken from the environment at the first call and then kept; a later change of the
// environment does not move it.
std::filesystem::path& DataPath() {
    static std::filesystem::path path = Application::DefaultPersistentDataPath();
    return path;
}

std::vector<std::string>& OpenedUrls() {
    static std::vector<std::string> urls;
    return urls;
}

std::string WithoutControlCharacters(std::string_view text) {
    std::string printable;
    for (const char c : text) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and fail the 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
            printable.push_back(c);
    }
    return printable;
}

}  // namespace

const std::filesystem::path& Application::persistentDataPath() {
    return DataPath();
}

void Application::persistentDataPath(std::filesystem::path path) {
    DataPath() = std::move(path);
}

void Application::OpenUrl(std::string_view url) {
    // The record keeps the URL unchanged; only the printed line is filtered.
    OpenedUrls().emplace_back(url);
    Console::Info("Open URL: " + WithoutControlCharacters(url));
}

const std::vector<std::string>& Application::openedUrls() {
    return OpenedUrls();
}

}  // namespace engine
