#pragma once
// Routines: C++20 coroutines that the engine resumes once a frame. A function returning Routine
// may co_await:
//   Seconds(t)          scaled time; a wait of 0 lasts one frame
//   RealSeconds(t)      unscaled time (runs while the game is paused at time scale 0)
//   NextFrame()         one frame
//   EndOfFrame()        the end of this frame, after drawing's data is final
//   Until(predicate)    the first frame on which predicate() is true
//   While(predicate)    the first frame on which predicate() is false
//   another Routine     runs it inside this one; this one goes on when it ends
//   WaitFor(handle)     until a separately started routine ends
// A routine runs to its first wait inside the call that starts it, and no routine's first wait
// ends in the frame it began. A timed wait carries its overshoot into the same routine's next
// timed wait (81 waits of 0.01 s take 0.81 s at any frame rate); any other wait drops the carry.
// The RoutineScheduler is owned by the Engine, which resumes routines after OnFrame.

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tartlet {

class RoutineScheduler;
struct RoutineState;

/// Identifies a started routine; stays valid (and harmless) after it ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    /// Awaiting a routine runs it nested in the awaiting one.
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, EndOfFrame, Until, Routine };
    Kind kind = Kind::None;
    float duration = 0;
    float elapsed = 0;
    std::uint64_t beganFrame = 0;
    bool isFirst = false;
    std::function<bool()> predicate;
    std::uint64_t routine = 0;
};

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    HandleId host;    // the object whose deactivation ends it
    HandleId member;  // the component whose destruction ends it
    Routine::Handle root;
    std::coroutine_handle<> current;
    RoutineWait wait;
    float carry = 0;
    bool hasWaited = false;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    std::exception_ptr error;
};

/// The timing that awaiters read; set by the engine each frame.
struct RoutineClock {
    std::uint64_t frame = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Starts `routine` and runs it to its first wait. `host` is an object, `member` a component.
    RoutineHandle Start(Routine routine, HandleId host, HandleId member);
    void Stop(RoutineHandle handle);
    /// Ends every routine whose host is one of `hosts` or whose member is one of `members`.
    void StopWhere(const std::function<bool(const RoutineState&)>& match);
    bool IsRunning(RoutineHandle handle) const;

    /// Resumes the routines whose waits are over (except EndOfFrame waits).
    void Tick();
    /// Resumes the routines waiting for the end of this frame.
    void TickEndOfFrame();

    RoutineClock& clock() { return clock_; }
    const RoutineClock& clock() const { return clock_; }
    std::size_t RunningCount() const;

    /// Reports a fault inside a routine: the engine logs it and the routine ends.
    std::function<void(const std::exception_ptr&)> onFault;

private:
    void Resume(RoutineState& state);
    bool WaitIsOver(RoutineState& state, bool endOfFrame);
    void Finish(RoutineState& state);
    void Compact();

    std::vector<std::unique_ptr<RoutineState>> routines_;
    RoutineClock clock_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

// ---- awaiters ----

/// Shared by the awaiters: begins a wait of `kind` on the awaiting routine's state.
RoutineState& BeginWait(Routine::Handle awaiting, RoutineWait::Kind kind);

struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

inline Seconds NextFrame() {
    return Seconds{0};
}

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) { BeginWait(awaiting, RoutineWait::Kind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

inline Until While(std::function<bool()> predicate) {
    return Until{[predicate = std::move(predicate)] { return !predicate(); }};
}

struct WaitFor {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine; }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

}  // namespace tartlet
