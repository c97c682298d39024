/*
 * Starts the crowd executable with posix_spawn, leads its streams to files, /dev/null or a
 * terminal, and collects its exit code. The constructor turns the setup into argv, environment and
 * file actions; WaitFor and Wait then reap the child and keep its code. Once a code is kept, the
 * process id is no longer signalled or waited for. RunCrowd joins these steps into one call.
 */
#include "tests/app/CrowdProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>
#include <thread>

#include "tests/game/shell/services/TemporaryFolder.h"

extern char** environ;

namespace crowd::test_support {
namespace {

// The test's environment with `changes` made.
std::vector<std::string> Environment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        // An entry reads NAME=value, so only the text before the first '=' is compared: with PATH
        // changed, PATH=/bin is left out here and PATHEXT=x stays.
        if (!changes.contains(std::string(entry.substr(0, entry.find('=')))))
            variables.emplace_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + "=" + *value);
    return variables;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged until the spawn; the
// closing null marks the end of argv and envp.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void OpenOrDiscard(posix_spawn_file_actions_t& actions, int fd, const std::filesystem::path& file) {
    posix_spawn_file_actions_addopen(&actions, fd, file.empty() ? "/dev/null" : file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

}  // namespace

CrowdProcess::CrowdProcess(Setup setup) {
    std::string executable = CROWD_EXECUTABLE;
    std::vector<char*> argv = NullTerminated(setup.arguments);
    argv.insert(argv.begin(), executable.data());
    std::vector<std::string> variables = Environment(setup.environment);
    std::vector<char*> envp = NullTerminated(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (setup.terminal.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    } else {
        // A session leader without a terminal gets the first one it opens as its controlling terminal.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, setup.terminal.c_str(), O_RDWR, 0);
    }
    // File actions run in the order they were added, so descriptor 0 is already the terminal when
    // it is duplicated. With a terminal and only `errors` named, 1 becomes a copy of 0 and 2 goes
    // to the file.
    for (const auto& [fd, file] :
         {std::pair{STDOUT_FILENO, &setup.output}, std::pair{STDERR_FILENO, &setup.errors}}) {
        if (!setup.terminal.empty() && file->empty())
            posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, fd);
        else
            OpenOrDiscard(actions, fd, *file);
    }
    const int spawned = posix_spawn(&_child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The destructor does not run when the constructor throws, so no kill is sent for a child that
    // never started.
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
}

CrowdProcess::~CrowdProcess() {
    // A known exit code means the child was reaped, and the system may have given its id to
    // another process.
    if (_exitCode)
        return;
    ::kill(_child, SIGKILL);
    ::waitpid(_child, nullptr, 0);
}

void CrowdProcess::Signal(int signal) const {
    if (!_exitCode)
        ::kill(_child, signal);
}

std::optional<int> CrowdProcess::WaitFor(std::chrono::milliseconds patience) {
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    while (!_exitCode) {
        int status = 0;
        // WNOHANG returns 0 while the child runs. This comes before the deadline check, so a
        // patience of zero still polls once.
        if (::waitpid(_child, &status, WNOHANG) == _child)
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        else if (std::chrono::steady_clock::now() >= giveUpAt)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return _exitCode;
}

int CrowdProcess::Wait() {
    if (!_exitCode) {
        int status = 0;
        ::waitpid(_child, &status, 0);
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *_exitCode;
}

Finished RunCrowd(const std::filesystem::path& scratch, std::vector<std::string> arguments,
                  std::map<std::string, std::optional<std::string>> environment) {
    const std::filesystem::path output = scratch / "stdout.txt";
    const std::filesystem::path errors = scratch / "stderr.txt";
    CrowdProcess child({std::move(arguments), output, errors, {}, std::move(environment)});
    // The files are read only after the child has ended and can write no more.
    const int exitCode = child.Wait();
    return {exitCode, TemporaryFolder::Read(output), TemporaryFolder::Read(errors)};
}

}  // namespace crowd::test_support
