#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define CROWD_COUNTS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CROWD_COUNTS_LEAKS 1
#endif
#endif
#ifdef CROWD_COUNTS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace render::test_support {

// A virtual X server of our own, on a display number it picks, with one screen of the size given
// ("640x1000"); stopped when the object goes.
class VirtualDisplay {
public:
    static constexpr int kServerStartMilliseconds = 10000;

    // The display's name; none when no X server can be started here.
    static std::optional<std::string> Start(VirtualDisplay& display, const std::string& screen) {
        int ready[2];
        if (::pipe(ready) != 0)
            return std::nullopt;
        const std::string fd = std::to_string(ready[1]);
        std::vector<std::string> arguments = {"Xvfb", "-displayfd",   fd,          "-screen",
                                              "0",    screen + "x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&display._server, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        if (spawned != 0) {
            display._server = 0;
            ::close(ready[0]);
            return std::nullopt;
        }
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char byte = 0;
        while (::poll(&wait, 1, kServerStartMilliseconds) == 1 && ::read(ready[0], &byte, 1) == 1 &&
               byte != '\n')
            number.push_back(byte);
        ::close(ready[0]);
        if (number.empty())
            return std::nullopt;
        return ":" + number;
    }

    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (_server > 0) {
            ::kill(_server, SIGTERM);
            ::waitpid(_server, nullptr, 0);
        }
    }

private:
    pid_t _server = 0;
};

// This process's windows open on `display` while the object lives; the environment is put back
// as it was when it goes.
class DisplayInThisProcess {
public:
    explicit DisplayInThisProcess(const std::string& display)
        : _display(Saved("DISPLAY")), _wayland(Saved("WAYLAND_DISPLAY")) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
    }
    DisplayInThisProcess(const DisplayInThisProcess&) = delete;
    DisplayInThisProcess& operator=(const DisplayInThisProcess&) = delete;
    ~DisplayInThisProcess() {
        Restore("DISPLAY", _display);
        Restore("WAYLAND_DISPLAY", _wayland);
    }

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::optional<std::string> _display;
    std::optional<std::string> _wayland;
};

// While it lives, nothing allocated is counted as leaked under the sanitizers: the display's
// libraries (D-Bus, the drivers SDL loads and unloads again) keep allocations, made as a window
// opens, draws and closes, until the process ends, by design. A test keeps one for the life of its
// window; the tests without a window count the leaks of the code they share.
class WindowLeaksUncounted {
public:
    WindowLeaksUncounted() {
#ifdef CROWD_COUNTS_LEAKS
        __lsan_disable();
#endif
    }
    WindowLeaksUncounted(const WindowLeaksUncounted&) = delete;
    WindowLeaksUncounted& operator=(const WindowLeaksUncounted&) = delete;
    ~WindowLeaksUncounted() {
#ifdef CROWD_COUNTS_LEAKS
        __lsan_enable();
#endif
    }
};

// The one window this process has open (the first SDL numbers); nullptr when there is none.
inline SDL_Window* TheOpenWindow() {
    constexpr Uint32 kFewWindows = 16;
    for (Uint32 id = 1; id < kFewWindows; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    return nullptr;
}

// Takes the window events the X server sends until one of `kind` (SDL_WINDOWEVENT_MOVED, ...)
// comes; false when none comes within a few seconds.
inline bool TakeWindowEventsUntil(Uint8 kind) {
    constexpr int kPatienceMilliseconds = 5000;
    SDL_Event event;
    while (SDL_WaitEventTimeout(&event, kPatienceMilliseconds) != 0)
        if (event.type == SDL_WINDOWEVENT && event.window.event == kind)
            return true;
    return false;
}

}  // namespace render::test_support
