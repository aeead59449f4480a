/*
 * Fills and shows the message that tells what a locked area needs. The panel is looked up on
 * demand, so callers can reach it before it has ever been shown.
 */
#include "meta/beauty/UIPopupBeautyCloudPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"

namespace tartlet {

void UIPopupBeautyCloudPanel::Describe(Schema<UIPopupBeautyCloudPanel>& schema) {
    DescribeBase(schema);
    schema.Field("text", &UIPopupBeautyCloudPanel::text);
}

UIPopupBeautyCloudPanel* UIPopupBeautyCloudPanel::inst(Engine& engine) {
    // A failed search leaves the reference empty, so the next call searches again.
    if (!inst_) inst_ = engine.FindObjectOfType<UIPopupBeautyCloudPanel>(true);
    return inst_.get();
}

void UIPopupBeautyCloudPanel::OnDestroyed() {
    UIBasePanel::OnDestroyed();
    // The shared reference is dropped only by the panel it points to, so another instance's end
    // does not clear it.
    if (inst_.get() == this) inst_.reset();
}

std::string UIPopupBeautyCloudPanel::Message(const Engine& engine, int area, int beuty, int level) {
    const Terms* terms = engine.Service<Terms>();
    auto term = terms ? terms->Find("PopUpBeautyClaud") : std::nullopt;
    // A translation must keep the numbering: {0} is the area, {1} the points and {2} the level.
    return Format(term ? *term : std::string(kFallback), area, beuty, level);
}

void UIPopupBeautyCloudPanel::ShowPart(int area, int beuty, int level) {
    if (UIBasePanel::current()) return;  // never over a dialog
    if (text) text->text(Message(engine(), area, beuty, level));
    Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIPopupBeautyCloudPanel, "UIPopupBeautyCloudPanel")
