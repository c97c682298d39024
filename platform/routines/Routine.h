#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace routines {

// What a routine waits for before its next step, made by WaitSeconds and WaitFrame.
struct Wait {
    double seconds = 0.0;
};

// Waits until the times of the frames that began since the wait add up to `seconds`. Every wait
// lasts at least until the next frame: zero, a negative value or not-a-number waits one frame.
inline Wait WaitSeconds(float seconds) {
    return Wait{seconds > 0.0f ? seconds : 0.0};
}

// Waits for the next frame.
inline Wait WaitFrame() {
    return Wait{};
}

// An object owned through std::shared_ptr that can hand out a share of itself.
template <class T>
concept SharedOwned = requires(T& object) {
    { object.shared_from_this() } -> std::convertible_to<std::shared_ptr<const void>>;
};

class Scheduler;

// A timed routine: a coroutine that returns Routine, awaits only WaitSeconds and WaitFrame, and runs
// once it is handed to a Scheduler.
//
// The frame keeps what the coroutine's parameters hold and nothing else. A member coroutine of a
// shared-owned object (or one whose first parameter is such an object) keeps that object alive for as
// long as the routine lives, so a routine never steps a destroyed object; an object that is not
// shared-owned cancels the routines it started in its destructor. A lambda's captures are not part of
// the frame, so a routine is never a capturing lambda.
class Routine {
public:
    class promise_type {
    public:
        promise_type() = default;

        template <SharedOwned Owner, class... Parameters>
        explicit promise_type(Owner& owner, Parameters&...) : _owner(owner.shared_from_this()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { _error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) noexcept {
            _waitSeconds = wait.seconds;
            return {};
        }

    private:
        friend class Scheduler;

        std::shared_ptr<const void> _owner;
        double _waitSeconds = 0.0;
        std::exception_ptr _error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace routines
