/*
 * Show and Hide switch the input at once and set a target alpha, and OnFrame moves the group's
 * alpha to it at a fixed rate. A change halfway through a fade turns it round from where it
 * stands.
 */
#include "meta/map/UIIndicatorHider.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace tartlet {

void UIIndicatorHider::Describe(Schema<UIIndicatorHider>& schema) {
    schema.Operation("Show", &UIIndicatorHider::Show);
    schema.Operation("Hide", &UIIndicatorHider::Hide);
}

void UIIndicatorHider::OnCreated() {
    group_ = object().GetComponent<CanvasGroup>();
    inst = this;
}

void UIIndicatorHider::Show() {
    if (group_) {
        group_->interactable(true);
        group_->blocksRaycasts(true);
    }
    targetAlpha = 1;
}

void UIIndicatorHider::Hide() {
    // Faded out, the home page's buttons must not catch the taps meant for what is in front.
    if (group_) {
        group_->interactable(false);
        group_->blocksRaycasts(false);
    }
    targetAlpha = 0;
}

void UIIndicatorHider::OnFrame() {
    if (!group_) return;
    float step = kFadeRate * engine().time().deltaTime;
    float alpha = group_->alpha();
    // The min and max stop at the target: with a frame of 0.02 s the step is 0.04, and 0.99 goes
    // to 1, not 1.03.
    group_->alpha(alpha < targetAlpha ? std::min(targetAlpha, alpha + step) : std::max(targetAlpha, alpha - step));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIIndicatorHider, "UIIndicatorHider")
TARTLET_COMPONENT_NAMED(tartlet::UIIndicatorsPanel, "UIIndicatorsPanel")
