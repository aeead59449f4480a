/*
 * Turns the tracks of animation clips into indices into one list of properties, and reads and
 * writes those properties on live objects. Bind handles a clip once and hands its tracks to
 * BindTrack, which reuses the entry with the same path and property or resolves the target and
 * appends a new one. Both results are kept in maps that hold indices, not pointers, so the list
 * can grow. The maps do not record the root, so one PoseBindings serves a single root until Clear.
 */
#include "engine/anim/PoseBindings.h"

#include "engine/Log.h"
#include "engine/anim/Animatable.h"
#include "engine/data/DataNode.h"
#include "engine/data/Schema.h"

#include <fmt/format.h>

namespace tartlet {
namespace {

int Axis(AnimatedKind kind) {
    switch (kind) {
    case AnimatedKind::PositionY:
    case AnimatedKind::ScaleY:
    case AnimatedKind::RotationY: return 1;
    case AnimatedKind::PositionZ:
    case AnimatedKind::ScaleZ:
    case AnimatedKind::RotationZ: return 2;
    default: return 0;
    }
}

bool IsPosition(AnimatedKind kind) {
    return kind == AnimatedKind::PositionX || kind == AnimatedKind::PositionY || kind == AnimatedKind::PositionZ;
}

/// The component that a track names on `object`, with its Animatable side, or a reason why not.
std::string FindAnimatable(Object& object, const ClipTrack& track, Component*& component, Animatable*& animatable) {
    for (const auto& candidate : object.components()) {
        if (!candidate->type().IsA(track.componentType)) continue;
        // The first component of the right type settles the search: if it cannot be animated or
        // lacks the property, a second one of that type is not tried.
        auto* side = dynamic_cast<Animatable*>(candidate.get());
        if (!side) return fmt::format("{} cannot be animated", track.componentType);
        if (!side->GetAnimated(track.componentProperty)) {
            return fmt::format("{} has no animated property '{}'", track.componentType, track.componentProperty);
        }
        component = candidate.get();
        animatable = side;
        return {};
    }
    return fmt::format("'{}' has no {}", object.Path(), track.componentType);
}

}  // namespace

void BoundProperty::Write(float value) const {
    Object* target = object.get();
    if (!target) return;
    switch (kind) {
    case AnimatedKind::PositionX:
    case AnimatedKind::PositionY:
    case AnimatedKind::PositionZ: {
        // The vector is read, changed on one axis and written back, so tracks on the other axes
        // keep their effect: (1, 2, 3) with PositionY at 5 becomes (1, 5, 3).
        glm::vec3 position = target->localPosition();
        position[Axis(kind)] = value;
        target->localPosition(position);
        break;
    }
    case AnimatedKind::ScaleX:
    case AnimatedKind::ScaleY:
    case AnimatedKind::ScaleZ: {
        glm::vec3 scale = target->localScale();
        scale[Axis(kind)] = value;
        target->localScale(scale);
        break;
    }
    case AnimatedKind::Scale: target->localScale(glm::vec3(value)); break;
    case AnimatedKind::RotationX:
    case AnimatedKind::RotationY:
    case AnimatedKind::RotationZ: {
        glm::vec3 euler = target->localEuler();
        euler[Axis(kind)] = value;
        target->localEuler(euler);
        break;
    }
    case AnimatedKind::Active: target->SetActive(value >= 0.5f); break;
    case AnimatedKind::Component:
        // `animatable` is a raw pointer to the component's other side, so the handle has to be
        // tested before it is used.
        if (component) animatable->SetAnimated(name, value);
        break;
    }
}

float BoundProperty::Read() const {
    Object* target = object.get();
    if (!target) return 0;
    switch (kind) {
    case AnimatedKind::PositionX:
    case AnimatedKind::PositionY:
    case AnimatedKind::PositionZ: return target->localPosition()[Axis(kind)];
    case AnimatedKind::ScaleX:
    case AnimatedKind::ScaleY:
    case AnimatedKind::ScaleZ: return target->localScale()[Axis(kind)];
    // Write sets the three axes alike, so x stands for them; a scale of (2, 3, 4) set elsewhere
    // reads as 2.
    case AnimatedKind::Scale: return target->localScale().x;
    case AnimatedKind::RotationX:
    case AnimatedKind::RotationY:
    case AnimatedKind::RotationZ: return target->localEuler()[Axis(kind)];
    case AnimatedKind::Active: return target->activeSelf() ? 1.0f : 0.0f;
    case AnimatedKind::Component:
        if (!component) return 0;
        return animatable->GetAnimated(name).value_or(0.0f);
    }
    return 0;
}

int PoseBindings::BindTrack(Object& root, const ClipTrack& track, bool strict) {
    // The newline keeps path and property apart: without it 'a' with 'bc' and 'ab' with 'c' would
    // share a key.
    std::string key = track.path + '\n' + track.property;
    if (auto found = byKey_.find(key); found != byKey_.end()) return found->second;
    // A failed track gets no entry in byKey_, so another clip that names the same target looks for
    // it again.
    auto fail = [&](const std::string& reason) {
        if (strict) throw DataError(track.where + reason);
        Log::Warning("{}{} (animating '{}')", track.where, reason, root.Path());
        return -1;
    };
    Object* target = root.Find(track.path);
    if (!target) return fail(fmt::format("no object at '{}' below '{}'", track.path, root.Path()));
    BoundProperty bound;
    bound.object = Ref<Object>(target);
    bound.kind = track.kind;
    bound.isRootPosition = target == &root && IsPosition(track.kind);
    if (track.kind == AnimatedKind::Component) {
        Component* component = nullptr;
        std::string reason = FindAnimatable(*target, track, component, bound.animatable);
        if (!reason.empty()) return fail(reason);
        bound.component = Ref<Component>(component);
        bound.name = track.componentProperty;
    }
    properties_.push_back(std::move(bound));
    const int index = static_cast<int>(properties_.size()) - 1;
    byKey_.emplace(std::move(key), index);
    return index;
}

const std::vector<int>& PoseBindings::Bind(Object& root, const AnimationClip& clip, bool strict) {
    // The -1 of a missing target is kept with the clip, so an object created later is picked up
    // only after Clear.
    if (auto found = byClip_.find(&clip); found != byClip_.end()) return found->second;
    std::vector<int> indices;
    indices.reserve(clip.tracks().size());
    for (const ClipTrack& track : clip.tracks()) indices.push_back(BindTrack(root, track, strict));
    return byClip_.emplace(&clip, std::move(indices)).first->second;
}

void PoseBindings::Check(Object& root, const AnimationClip& clip) {
    PoseBindings scratch;
    scratch.Bind(root, clip, true);
}

// The maps hold indices into properties_, so the three are emptied together.
void PoseBindings::Clear() {
    properties_.clear();
    byKey_.clear();
    byClip_.clear();
}

}  // namespace tartlet
