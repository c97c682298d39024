#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace sdk {

enum class DependencyStatus { Available, UnavailableMissing };

std::string_view ToString(DependencyStatus status);

// One parameter of an analytics event: a text or an integer.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t> Value;
};

// A stand-in for an analytics SDK. Nothing is sent: every event is appended as one JSON line,
// {"event": name, "parameters": {name: value, ...}}, to the events file, so that a person can read
// what would have been sent; a run that writes no files (storage::AllowWrites) writes no events.
// Events are logged from the main thread; the dependency check runs on a worker thread of its own.
class Analytics {
public:
    explicit Analytics(std::filesystem::path eventsFile);
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;
    // Waits for a dependency check that is still running.
    ~Analytics();

    // Checks, and makes when it can, the folder of the events file, on a worker thread; the
    // continuation runs on that thread with the outcome. A check asked for while one runs waits for it.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // Waits for the dependency check to finish, if one runs.
    void WaitForDependencyCheck();

    // Appends the event; a file that cannot be written gives a console error line and the game goes on.
    void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters);

    const std::filesystem::path& eventsFile() const { return _eventsFile; }

private:
    std::filesystem::path _eventsFile;
    std::mutex _fileMutex;  // the check and the events both touch the folder
    std::thread _check;
};

}  // namespace sdk
