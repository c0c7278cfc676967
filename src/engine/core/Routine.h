// Routines: C++20 coroutines owned by a component and resumed by the engine once per frame,
// after the frame hooks. A routine runs at once up to its first wait; it can wait scaled seconds,
// real seconds or one frame. It ends when its body returns, when it is stopped by name, or when
// its component is removed or its object deactivated.
#pragma once

#include <coroutine>
#include <cstddef>
#include <string_view>

namespace ob {

class Component;

// Waits this many seconds of scaled game time (a time scale of 0.5 makes 2 s last 4 real seconds).
struct WaitSeconds {
    float seconds;
};
// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
};
// Waits until the next frame's routine pass.
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Scaled, Real };

        Component* owner = nullptr;
        std::string_view name; // a string literal: it must outlive the routine
        Wait wait = Wait::None;
        double wakeAt = 0;
        long suspendedFrame = 0;
        bool stopped = false;
        bool running = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        std::suspend_always await_transform(WaitSeconds w) noexcept;
        std::suspend_always await_transform(WaitRealSeconds w) noexcept;
        std::suspend_always await_transform(NextFrame) noexcept;

        // Coroutine frames are recycled through free lists so that routine starts during play
        // do not reach the general heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to its scheduler; the Routine object is empty afterwards.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

} // namespace ob
