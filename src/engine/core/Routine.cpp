/*
 * Runs coroutines in steps, one frame after another. Start registers a RoutineState and resumes
 * the coroutine at once; its awaiters record in that state what it waits for, and Tick or
 * TickEndOfFrame later tests the wait and resumes it. Nested routines share the state of their
 * root, whose current handle names the frame to resume next. Finish destroys the coroutine frames
 * but leaves the entry in the list, and Compact removes entries once no tick is under way.
 */
#include "engine/core/Routine.h"

#include <algorithm>

namespace tartlet {

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Leaves the other routine empty, so a coroutine frame has one owner and is destroyed
        // once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // Stores the first exception instead of letting it leave resume(); Resume finds it there and
    // reports it.
    if (state && !state->error) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    RoutineState* state = promise.state;
    // A fault anywhere in the stack ends the whole routine: the parent is not resumed.
    if (promise.continuation && state && !state->error) {
        state->current = promise.continuation;
        return promise.continuation;
    }
    // Hands control back to whoever called resume(), which is Resume in the scheduler.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().continuation = parent;
    // From here a tick resumes the child and not the parent. Returning the child starts it at
    // once, without waiting a frame.
    if (state) state->current = child;
    return child;
}

// ---- waits ----

RoutineState& BeginWait(Routine::Handle awaiting, RoutineWait::Kind kind) {
    // Replaces the previous wait completely and stamps the current frame, which WaitIsOver uses to
    // keep a wait from ending too early.
    RoutineState& state = *awaiting.promise().state;
    state.wait = RoutineWait{};
    state.wait.kind = kind;
    state.wait.beganFrame = state.scheduler->clock().frame;
    state.wait.isFirst = !state.hasWaited;
    state.hasWaited = true;
    // Overshoot passes only between timed waits that follow each other; any other wait drops it.
    if (kind != RoutineWait::Kind::Seconds) state.carry = 0;
    return state;
}

bool Seconds::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = *awaiting.promise().state;
    // The overshoot of the last timed wait pays for this one without waiting a frame.
    if (!state.stopped && state.hasWaited && seconds > 0 && state.carry >= seconds) {
        state.carry -= seconds;
        return false;
    }
    float carry = state.carry;
    BeginWait(awaiting, RoutineWait::Kind::Seconds);
    state.wait.duration = seconds;
    state.wait.elapsed = carry;
    state.carry = 0;
    return true;
}

bool RealSeconds::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = BeginWait(awaiting, RoutineWait::Kind::RealSeconds);
    state.wait.duration = seconds;
    return true;
}

void Until::await_suspend(Routine::Handle awaiting) {
    BeginWait(awaiting, RoutineWait::Kind::Until).wait.predicate = std::move(predicate);
}

void WaitFor::await_suspend(Routine::Handle awaiting) {
    BeginWait(awaiting, RoutineWait::Kind::Routine).wait.routine = routine.id;
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_) {
        if (state->root) state->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, HandleId host, HandleId member) {
    Routine::Handle root = routine.release();
    if (!root) return {};
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->id = nextId_++;
    state->host = host;
    state->member = member;
    state->root = root;
    state->current = root;
    root.promise().state = state.get();
    RoutineState& started = *state;
    // Listed before it first runs, so that its own code can already find it by id. The reference
    // taken above survives growth of the list, because the state is held by pointer.
    routines_.push_back(std::move(state));
    Resume(started);
    return {started.id};
}

void RoutineScheduler::Resume(RoutineState& state) {
    // While this is set, ticks skip the routine and Stop only marks it, since a coroutine must not
    // be resumed or destroyed while it executes.
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.error) {
        std::exception_ptr error = state.error;
        // Finished before the callback, so the handler already sees the routine as ended.
        Finish(state);
        if (onFault) onFault(error);
        return;
    }
    if (state.root.done() || state.stopped) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    // Set before the frame is destroyed: destructors inside it may call back into the scheduler,
    // and a second Finish must then do nothing.
    state.finished = true;
    state.wait = {};
    if (state.root) {
        // Destroying the root destroys the nested routines it holds as temporaries.
        Routine::Handle root = std::exchange(state.root, {});
        root.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& state : routines_) {
        if (state->id != handle.id || state->finished) continue;
        state->stopped = true;
        // A running routine ends at its next wait; a waiting one ends now.
        if (!state->running) Finish(*state);
        return;
    }
}

void RoutineScheduler::StopWhere(const std::function<bool(const RoutineState&)>& match) {
    // Goes by index because match and the destructors run by Finish may start routines and make
    // the list grow.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || !match(state)) continue;
        state.stopped = true;
        if (!state.running) Finish(state);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // An id no longer in the list counts as not running, so waiting for a routine that has been
    // removed ends normally.
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& state) { return state->id == handle.id && !state->finished; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const auto& state) { return !state->finished; });
}

bool RoutineScheduler::WaitIsOver(RoutineState& state, bool endOfFrame) {
    RoutineWait& wait = state.wait;
    const bool laterFrame = clock_.frame > wait.beganFrame;
    switch (wait.kind) {
    case RoutineWait::Kind::None: return false;
    // A routine whose very first wait is for the end of the frame is held until a later frame;
    // subsequent ones may end in the frame they began.
    case RoutineWait::Kind::EndOfFrame: return endOfFrame && (laterFrame || !wait.isFirst);
    default: break;
    }
    if (endOfFrame || !laterFrame) return false;
    switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
        // Each call adds a frame's time, so a waiting routine must be tested just once per frame.
        wait.elapsed += clock_.deltaTime;
        if (wait.elapsed < wait.duration) return false;
        state.carry = wait.duration > 0 ? wait.elapsed - wait.duration : 0;
        return true;
    case RoutineWait::Kind::RealSeconds: wait.elapsed += clock_.unscaledDeltaTime; return wait.elapsed >= wait.duration;
    case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::Routine: return !IsRunning({wait.routine});
    default: return false;
    }
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Routines started during the tick began this frame and cannot resume in it, so the count
    // taken here covers every routine that can.
    const std::size_t count = routines_.size();
    // Entries are reached by index because resumed routines may add to the list; nothing is erased
    // while ticking_ is above zero, so positions hold.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || state.running) continue;
        bool over = false;
        try {
            over = WaitIsOver(state, false);
        } catch (...) {
            // A predicate runs here, outside the coroutine, so its exception does not pass through
            // unhandled_exception and has to be caught separately.
            state.error = std::current_exception();
        }
        if (state.error) {
            std::exception_ptr error = state.error;
            Finish(state);
            if (onFault) onFault(error);
            continue;
        }
        if (over) Resume(state);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    ++ticking_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        // No catch is needed around the test: at the end of a frame WaitIsOver returns before it
        // reaches any predicate.
        if (!state.finished && !state.running && WaitIsOver(state, true)) Resume(state);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    // A tick nested inside another must not erase, since the outer loop still relies on its
    // indexes and count.
    if (ticking_ > 0) return;
    std::erase_if(routines_, [](const auto& state) { return state->finished && !state->running; });
}

}  // namespace tartlet
