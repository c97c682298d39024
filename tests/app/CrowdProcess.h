#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace crowd::test_support {

// The `crowd` executable run as a child process, with no shell between. A child still running when
// the object goes is killed.
class CrowdProcess {
public:
    struct Setup {
        std::vector<std::string> arguments;
        std::filesystem::path output;  // standard output goes here (empty: nowhere)
        std::filesystem::path errors;  // error output goes here (empty: nowhere)
        // A terminal device: the child's input, its output and error output unless files are named
        // above, and the controlling terminal of a session of its own, so that the terminal's Ctrl+C
        // reaches it.
        std::filesystem::path terminal;
        // Changes to the environment: a value sets the variable, none removes it.
        std::map<std::string, std::optional<std::string>> environment;
    };

    // Raises std::runtime_error when the child cannot be started.
    explicit CrowdProcess(Setup setup);
    CrowdProcess(const CrowdProcess&) = delete;
    CrowdProcess& operator=(const CrowdProcess&) = delete;
    ~CrowdProcess();

    void Signal(int signal) const;
    // Its exit code once it has ended (-1 when a signal ended it), waiting at most `patience`; none
    // while it still runs.
    std::optional<int> WaitFor(std::chrono::milliseconds patience);
    int Wait();

private:
    pid_t _child = 0;
    std::optional<int> _exitCode;
};

struct Finished {
    int exitCode;
    std::string output;
    std::string errors;
};

// Runs the executable to its end, its output and error output kept in files of `scratch`.
Finished RunCrowd(const std::filesystem::path& scratch, std::vector<std::string> arguments,
                  std::map<std::string, std::optional<std::string>> environment = {});

}  // namespace crowd::test_support
