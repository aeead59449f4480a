#pragma once
// How effects reach the components they drive without knowing their classes. Numbers (a
// colour's channels, a group's alpha, a slider's value, an emission rate) go through the
// engine's Animatable interface by property name; a bound property remembers its component and
// reads as gone once that component is destroyed. Components that play something (the animator,
// a particle emitter) are found by their registered type name and driven through their
// operations by name, as scene data drives them.

#include "engine/anim/Animatable.h"
#include "engine/core/Component.h"

#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <string_view>

namespace Fx {

/// Registered type names and operations of the players that effects start.
inline constexpr std::string_view kAnimatorType = "Animator";
inline constexpr std::string_view kPlayStateOperation = "Play";
inline constexpr std::string_view kParticlesType = "ParticleSystem";
inline constexpr std::string_view kParticlesPlay = "Play";
inline constexpr std::string_view kParticlesStop = "Stop";
/// Animatable properties of an emitter: emission on (1) or off (0), and particles a second.
inline constexpr std::string_view kEmissionProperty = "emission";
inline constexpr std::string_view kEmissionRateProperty = "emissionRate";
/// A UI group's alpha, a slider's value, a UI rectangle's anchored position.
inline constexpr std::string_view kAlphaProperty = "alpha";
inline constexpr std::string_view kValueProperty = "value";
inline constexpr std::string_view kAnchoredX = "anchoredPosition.x";
inline constexpr std::string_view kAnchoredY = "anchoredPosition.y";

/// One Animatable component of an object, bound once.
class AnimatedComponent {
public:
    AnimatedComponent() = default;
    /// Binds `component` when it is Animatable.
    explicit AnimatedComponent(tartlet::Component* component);
    /// The first component of `object` that answers `property`; none when no component does.
    static AnimatedComponent Find(tartlet::Object& object, std::string_view property);

    /// The component still exists.
    bool alive() const { return component_.get() != nullptr; }
    tartlet::Component* component() const { return component_.get(); }
    bool Has(std::string_view property) const { return alive() && animatable_->GetAnimated(property).has_value(); }
    float Get(std::string_view property, float fallback = 0) const;
    void Set(std::string_view property, float value) const;

private:
    tartlet::Ref<tartlet::Component> component_;
    tartlet::Animatable* animatable_ = nullptr;
};

/// A sprite's or an image's colour, four channels 0..1. Components name the channels "color.r"
/// ... "color.a"; the British "colour.r" is accepted too.
class AnimatedColour {
public:
    AnimatedColour() = default;
    explicit AnimatedColour(tartlet::Component* component);
    /// The first component of `object` that has a colour.
    static AnimatedColour Find(tartlet::Object& object);

    bool alive() const { return target_.alive(); }
    glm::vec4 Get() const;
    void Set(const glm::vec4& colour) const;

private:
    AnimatedComponent target_;
    std::array<std::string, 4> channels_;  // the property names of r, g, b and a
};

/// The first live component of `object` whose type is, or derives from, `typeName`.
tartlet::Component* FindComponentOfType(tartlet::Object& object, std::string_view typeName);
/// Calls an operation of `component` by name when it has one; false when it has none.
bool CallIfPresent(tartlet::Component& component, std::string_view operation, const tartlet::Value& argument = {});
/// Plays the animator state `state` on `object`; nothing when the object has no animator.
bool PlayAnimatorState(tartlet::Object& object, const std::string& state);

}  // namespace Fx
