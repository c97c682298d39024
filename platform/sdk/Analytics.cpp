/*
 * Turns each event into one line of JSON at the end of a file and checks on a worker thread that
 * the file's folder exists. One mutex keeps the worker's folder access and the event writes apart.
 * Starting a check joins the previous worker first, as does destroying the object.
 */
#include "platform/sdk/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Console.h"
#include "platform/storage/FileSafety.h"

namespace sdk {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
    }
    return "Unknown";
}

Analytics::Analytics(std::filesystem::path eventsFile) : _eventsFile(std::move(eventsFile)) {}

Analytics::~Analytics() {
    WaitForDependencyCheck();
}

void Analytics::WaitForDependencyCheck() {
    if (_check.joinable())
        _check.join();
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // Assigning to a std::thread that is still joinable terminates the program, so the earlier
    // worker is joined first.
    WaitForDependencyCheck();
    _check = std::thread([this, continuation = std::move(continuation)] {
        DependencyStatus status = DependencyStatus::Available;
        {
            std::lock_guard lock(_fileMutex);
            std::error_code error;
            const std::filesystem::path folder = _eventsFile.parent_path();
            if (!folder.empty() && storage::WritesAllowed())
                std::filesystem::create_directories(folder, error);
            // A bare file name has no parent folder and counts as available. When writes are not
            // allowed nothing is created, but a folder that already exists still passes.
            if (error || (!folder.empty() && !std::filesystem::is_directory(folder, error)))
                status = DependencyStatus::UnavailableMissing;
        }
        // Runs after the lock is released, so a slow continuation does not hold up event writes.
        if (continuation)
            continuation(status);
    });
}

void Analytics::LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    nlohmann::json line = {{"event", name}, {"parameters", nlohmann::json::object()}};
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.Name] = value; }, parameter.Value);
    if (!storage::WritesAllowed())
        return;
    std::lock_guard lock(_fileMutex);
    std::ofstream file(_eventsFile, std::ios::app | std::ios::binary);
    // An indent of -1 keeps the object on one line. The replace handler substitutes invalid UTF-8,
    // on which dump would otherwise throw.
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing here brings a write error into the stream state before the check below, which also
    // catches a failed open.
    file.flush();
    if (!file)
        engine::Console::Error("Analytics event '" + std::string(name) + "' not written to " +
                               _eventsFile.string());
}

}  // namespace sdk
