#pragma once
// The link between clip tracks and the live objects they move. A player (an Animator, a
// Director's track) binds each clip once against its root object: each distinct path and
// property becomes one BoundProperty, shared by every clip that animates it, so that a
// cross-fade can blend two clips property by property. Bindings hold handles: a target that is
// destroyed later is skipped, never touched.
//
// Binding strictly (at load) fails with the track's file and line when the path has no object or
// the object has no such component property; binding at run time skips what is missing.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace tartlet {

class Animatable;

struct BoundProperty {
    Ref<Object> object;
    AnimatedKind kind = AnimatedKind::PositionX;
    Ref<Component> component;          // for AnimatedKind::Component
    Animatable* animatable = nullptr;  // the same component, valid while `component` is
    std::string name;                  // the component's property
    bool isRootPosition = false;       // a position axis of the player's own object

    /// Writes a value; nothing when the target is gone.
    void Write(float value) const;
    /// The current value, or 0 when the target is gone.
    float Read() const;
};

class PoseBindings {
public:
    /// The binding index of each track of `clip` under `root` (-1: nothing to animate there).
    /// Made once a clip; `strict` throws a DataError for a missing target instead.
    const std::vector<int>& Bind(Object& root, const AnimationClip& clip, bool strict = false);
    /// Checks, without keeping anything, that every track of `clip` finds its target.
    static void Check(Object& root, const AnimationClip& clip);

    BoundProperty& at(int index) { return properties_[static_cast<std::size_t>(index)]; }
    std::size_t size() const { return properties_.size(); }
    void Clear();

private:
    int BindTrack(Object& root, const ClipTrack& track, bool strict);

    std::vector<BoundProperty> properties_;
    std::map<std::string, int, std::less<>> byKey_;  // path + '\n' + property
    std::map<const AnimationClip*, std::vector<int>> byClip_;
};

}  // namespace tartlet
