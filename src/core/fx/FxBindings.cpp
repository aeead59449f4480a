/*
 * Finds components by property or type name and reads, writes or calls them without knowing their
 * classes. AnimatedColour is built on AnimatedComponent, so both share one test of whether the
 * component still exists. Lookups go through an object's components in order, skip those being
 * destroyed and take the first match. Unbound or dead bindings read as a fallback and ignore
 * writes.
 */
#include "core/fx/FxBindings.h"

#include "engine/data/Schema.h"

namespace Fx {
namespace {

constexpr std::string_view kColourPrefixes[] = {"color.", "colour."};
constexpr const char* kChannels[] = {"r", "g", "b", "a"};

}  // namespace

AnimatedComponent::AnimatedComponent(tartlet::Component* component)
    : component_(component), animatable_(dynamic_cast<tartlet::Animatable*>(component)) {
    // Clearing the reference makes alive() false for a component that is not Animatable, so a true
    // alive() also means animatable_ can be used.
    if (!animatable_) component_.reset();
}

AnimatedComponent AnimatedComponent::Find(tartlet::Object& object, std::string_view property) {
    for (const auto& component : object.components()) {
        if (component->isDestroying()) continue;
        auto* animatable = dynamic_cast<tartlet::Animatable*>(component.get());
        // Tests whether a value is present, not what it is: a property that currently reads 0
        // still matches.
        if (animatable && animatable->GetAnimated(property)) return AnimatedComponent(component.get());
    }
    return {};
}

float AnimatedComponent::Get(std::string_view property, float fallback) const {
    if (!alive()) return fallback;
    return animatable_->GetAnimated(property).value_or(fallback);
}

void AnimatedComponent::Set(std::string_view property, float value) const {
    if (alive()) animatable_->SetAnimated(property, value);
}

AnimatedColour::AnimatedColour(tartlet::Component* component) : target_(component) {
    for (std::string_view prefix : kColourPrefixes) {
        // Only the red channel decides which spelling is used; the other three names are built
        // from the same prefix unchecked.
        if (target_.Has(std::string(prefix) + kChannels[0])) {
            for (int i = 0; i < 4; ++i) channels_[i] = std::string(prefix) + kChannels[i];
            return;
        }
    }
    // Find relies on this: a component without a colour must look dead so that the search moves
    // on.
    target_ = {};
}

AnimatedColour AnimatedColour::Find(tartlet::Object& object) {
    for (const auto& component : object.components()) {
        if (component->isDestroying()) continue;
        AnimatedColour colour(component.get());
        if (colour.alive()) return colour;
    }
    return {};
}

glm::vec4 AnimatedColour::Get() const {
    glm::vec4 colour(1);
    // A channel that can't be read counts as 1, so an unbound colour comes back as opaque white.
    for (int i = 0; i < 4; ++i) colour[i] = target_.Get(channels_[i], 1);
    return colour;
}

void AnimatedColour::Set(const glm::vec4& colour) const {
    for (int i = 0; i < 4; ++i) target_.Set(channels_[i], colour[i]);
}

tartlet::Component* FindComponentOfType(tartlet::Object& object, std::string_view typeName) {
    for (const auto& component : object.components()) {
        if (!component->isDestroying() && component->type().IsA(typeName)) return component.get();
    }
    return nullptr;
}

bool CallIfPresent(tartlet::Component& component, std::string_view operation, const tartlet::Value& argument) {
    if (!component.type().FindOperation(operation)) return false;
    component.Call(operation, argument);
    return true;
}

bool PlayAnimatorState(tartlet::Object& object, const std::string& state) {
    tartlet::Component* animator = FindComponentOfType(object, kAnimatorType);
    // True means the animator has the operation and it was called, not that the state exists.
    return animator && CallIfPresent(*animator, kPlayStateOperation, state);
}

}  // namespace Fx
