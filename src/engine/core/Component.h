#pragma once
// Base of all game code that lives on scene objects. The engine calls the hooks below in the order
// that the engine's contract fixes (see Engine.h for a frame). A component declares its fields and
// operations once, in a static Describe(Schema<T>&), and registers itself in its own .cpp with
// TARTLET_COMPONENT(T); scenes, templates, buttons, animation events, messages and delayed calls
// all go through that declaration.

#include "engine/core/ComponentCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

#include <string_view>

namespace tartlet {

struct TypeInfo;

class Component : public Handled {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Engine& engine() const { return object_->engine(); }
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    /// Disabling stops only the frame calls; routines and delayed calls go on.
    void enabled(bool value);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    bool isStarted() const { return started_; }
    /// Destroy was asked for; the component still works until the end of the frame.
    bool isDestroying() const { return destroying_; }

    // Routines: C++20 coroutines that return Routine. One runs to its first wait inside this call.
    // It ends when its host object is deactivated or destroyed, or when this component is.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs `routine` on another component's object; it still ends with this component.
    RoutineHandle StartRoutineOn(Component& host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    /// Every routine that this component started.
    void StopAllRoutines();

    // Delayed and repeating calls of this component's own operations, by name, in scaled time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;

    /// Calls one of this component's operations by name; an unknown name is an engine fault.
    void Call(std::string_view operation, const Value& argument = {});

    /// The answers to ComponentCast for this component's dynamic type.
    CastTable& casts() const {
        if (!casts_) casts_ = &CastTable::For(typeid(*this));
        return *casts_;
    }

protected:
    friend class Object;
    friend class Engine;
    friend class Scene;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    // The base versions of the frame calls take the component off the engine's list for that
    // call, so a component that does not override them costs nothing per frame.
    virtual void OnFrame() { wantsFrame_ = false; }
    virtual void OnLateFrame() { wantsLateFrame_ = false; }
    virtual void OnFixedStep() { wantsFixedStep_ = false; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}
    virtual void OnAppQuit() {}

private:
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    mutable CastTable* casts_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnabled ran and OnDisabled has not yet
    bool started_ = false;
    bool destroying_ = false;
    bool wantsFrame_ = true;
    bool wantsLateFrame_ = true;
    bool wantsFixedStep_ = true;
};

}  // namespace tartlet

#include "engine/core/ObjectInline.h"
