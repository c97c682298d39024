#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace storage::test_support {

// Runs `save(0)`, `save(1)` ... in a child process that reports each finished save through a pipe,
// and kills it with SIGKILL as soon as `finishedSaves` saves are reported: the child dies somewhere
// inside one of the following saves. Returns once the child is gone. No waiting on the clock.
inline void KillWhileSaving(int finishedSaves, const std::function<void(int)>& save) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(pipeEnds[0]);
        for (int i = 0;; ++i) {
            try {
                save(i);
            } catch (...) {
                ::_exit(1);
            }
            const char done = 1;
            if (::write(pipeEnds[1], &done, 1) != 1)
                ::_exit(1);
        }
    }
    ::close(pipeEnds[1]);
    char done = 0;
    for (int reported = 0; reported < finishedSaves && ::read(pipeEnds[0], &done, 1) == 1;)
        ++reported;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
}

}  // namespace storage::test_support
