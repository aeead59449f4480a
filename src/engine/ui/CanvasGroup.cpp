/*
 * Answers whether the groups on an object and its ancestors permit interaction or pointer hits,
 * and offers alpha to animation. Both questions walk the tree afresh through EveryGroupAbove, so a
 * changed group counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Readers.h"

namespace tartlet {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha_);
    schema.Field("interactable", &CanvasGroup::interactable_);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}
TARTLET_COMPONENT(CanvasGroup)

namespace {

// Starts at the object itself and stops at the first refusal. Disabled groups have no say, and
// with no group at all the answer is true.
template <typename F>
bool EveryGroupAbove(const Object& object, F&& allows) {
    for (const Object* at = &object; at; at = at->parent()) {
        for (const auto& component : at->components()) {
            // Asked of every selectable on every step: the cast keeps its answers by type.
            auto* group = ComponentCast<CanvasGroup>(component.get());
            if (group && group->enabled() && !group->isDestroying() && !allows(*group)) return false;
        }
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const Object& object) {
    return EveryGroupAbove(object, [](const CanvasGroup& group) { return group.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    return EveryGroupAbove(object, [](const CanvasGroup& group) { return group.blocksRaycasts(); });
}

bool CanvasGroup::SetAnimated(std::string_view property, float value) {
    if (property != kAlpha) return false;
    // Goes through the setter, so an animated value that overshoots to 1.2 is held at 1.
    alpha(value);
    return true;
}

std::optional<float> CanvasGroup::GetAnimated(std::string_view property) const {
    if (property != kAlpha) return std::nullopt;
    return alpha_;
}

}  // namespace tartlet
