/*
 * Passes a component's requests on to the engine of the object it sits on, which holds the
 * routines and delayed calls; the component itself keeps only flags. Both kinds of work carry this
 * component's handle, and stopping or cancelling picks them out by it. Call closes the circle: the
 * engine comes back through it when a delayed call is due.
 */
#include "engine/core/Component.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Schema.h"

namespace tartlet {

Component::~Component() = default;

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    // Set before the engine is told, because EnableComponent turns away a component whose flag is
    // still false.
    enabled_ = value;
    // On an inactive object only the flag changes; EnableComponent reads it when the engine next
    // tries to enable the component.
    if (!created_ || destroying_ || !object_->activeInHierarchy()) return;
    if (value) {
        engine().EnableComponent(*this);
    } else {
        engine().DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutineOn(*this, std::move(routine));
}

RoutineHandle Component::StartRoutineOn(Component& host, Routine routine) {
    if (!host.object_->activeInHierarchy() || host.destroying_) {
        Log::Warning("StartRoutine - '{}' is inactive, the routine does not start", host.object_->Path());
        return {};
    }
    return engine().routines().Start(std::move(routine), host.object_->handle(), handle());
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine) engine().routines().Stop(routine);
}

void Component::StopAllRoutines() {
    HandleId self = handle();
    engine().routines().StopWhere([self](const RoutineState& state) { return state.member == self; });
}

void Component::Invoke(std::string_view operation, float delay) {
    // A negative interval marks a call that runs once.
    engine().AddDelayedCall(*this, operation, delay, -1);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval) {
    engine().AddDelayedCall(*this, operation, delay, interval);
}

void Component::CancelInvoke() {
    engine().CancelDelayedCalls(*this, {}, true);
}
void Component::CancelInvoke(std::string_view operation) {
    engine().CancelDelayedCalls(*this, operation, false);
}
bool Component::IsInvoking(std::string_view operation) const {
    return engine().HasDelayedCall(*this, operation, false);
}
bool Component::IsInvoking() const {
    return engine().HasDelayedCall(*this, {}, true);
}

void Component::Call(std::string_view operation, const Value& argument) {
    const OperationInfo* found = type().FindOperation(operation);
    if (!found) throw EngineFault(fmt::format("{} has no operation '{}'", type().name, operation));
    found->call(type().self(this), argument);
}

}  // namespace tartlet
