#pragma once
// The room is scripted in data: a ReactionCollection fires its list of reactions, each a component
// that does one thing (set a condition, play a clip, show a tooltip, move the camera...). An
// immediate reaction acts inside the firing; a delayed one waits its `delay` on a routine of the
// collection that fired it and then acts, never inside the firing, also for a delay of 0. Kinds
// that last hold their collection busy (AddReacting/RemoveReacting) and may raise OnComplite.
//
// ReactionCollection::OnStarted calls Init on each of its reactions; React on firing.

#include "engine/core/Component.h"
#include "pet/reactions/SceneEvent.h"

namespace tartlet {

class ReactionCollection;

class Reaction : public Component {
public:
    ~Reaction() override = default;
    /// Its collection: the one that last started with it in its list.
    Ref<ReactionCollection> Parent;
    /// Raised by the kinds that complete, when they have.
    SceneEvent OnComplite;

    bool Reacting() const { return reacting_; }
    void Reacting(bool value) { reacting_ = value; }

    virtual bool IsDelayed() const { return false; }
    void Init() { SpecificInit(); }
    /// Acts at once, holding the collection busy meanwhile.
    virtual void React(Component& host);

    /// The fields every kind has; a kind's schema takes them with Base<Reaction>().
    static void Describe(Schema<Reaction>& schema);

protected:
    virtual void SpecificInit() {}
    virtual void ImmediateReaction() = 0;

private:
    bool reacting_ = false;
};

class DelayedReaction : public Reaction {
public:
    float delay = 0;  // seconds from the firing
    /// The collection that fired it last, on which its routine runs.
    Ref<Component> host;
    Ref<Object> ownerObject;

    bool IsDelayed() const override { return true; }
    void Init(Object& owner);
    void React(Component& firing) override;
    /// A step each frame while registered with the Ticker.
    virtual void Tick(float deltaTime) {}

    static void Describe(Schema<DelayedReaction>& schema);

private:
    Routine Run();
};

}  // namespace tartlet
