#include "core/panels/UINotificationPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace tartlet {

void UINotificationPanel::Describe(Schema<UINotificationPanel>& schema) {
    DescribeBase(schema);
    schema.Field("label", &UINotificationPanel::label);
    schema.Field("anim", &UINotificationPanel::anim);
    schema.Operation("AnimEventClosePanel", &UINotificationPanel::AnimEventClosePanel);
    schema.Operation("TestShow", &UINotificationPanel::TestShow);
}

void UINotificationPanel::Show(const std::string& text, float verticalPosition) {
    if (Rect* rect = object().GetComponent<Rect>()) {
        rect->anchoredPosition({0, verticalPosition});
    } else {
        object().localPosition({0, verticalPosition, 0});
    }
    // Callers hand a term, or a text they made themselves (a level filled into a pattern), which
    // shows as it is, without a lookup that would take it for a missing term.
    if (label) {
        const Terms* terms = engine().Service<Terms>();
        if (terms && terms->Has(text)) {
            label->term(text);
        } else {
            label->term({});
            label->text(text);
        }
    }
    UIBasePanel::Show();
}

void UINotificationPanel::OnEnabled() {
    if (anim) anim->Play("Full lives");
}

void UINotificationPanel::OnHide() {
    UIBasePanel::OnHide();
    // With an animator of its own the base would wait for a hide clip; without one the base
    // completes by itself, and completing here too would pull two waiting panels.
    if (animator) OnHideComplete();
}

void UINotificationPanel::OnHideComplete() {
    if (completed_) return;
    completed_ = true;
    UIBasePanel::OnHideComplete();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UINotificationPanel, "UINotificationPanel")
