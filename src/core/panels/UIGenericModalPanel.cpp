/*
 * Fills the two labels and handles the buttons, with _clicked shared by both handlers and cleared
 * by OnShow at the next showing.
 */
#include "core/panels/UIGenericModalPanel.h"

#include "engine/ui/Text.h"

namespace tartlet {

void UIGenericModalPanel::Describe(Schema<UIGenericModalPanel>& schema) {
    DescribeBase(schema);
    schema.Field("title", &UIGenericModalPanel::title);
    schema.Field("description", &UIGenericModalPanel::description);
    schema.Operation("AcceptClicked", &UIGenericModalPanel::AcceptClicked);
    schema.Operation("CancelClicked", &UIGenericModalPanel::CancelClicked);
}

void UIGenericModalPanel::SetText(const std::string& titleText, const std::string& desc) {
    if (title) title->text(titleText);
    if (description) description->text(desc);
}

void UIGenericModalPanel::AcceptClicked() {
    if (_clicked) return;
    Hide();
    _clicked = true;
    // Copy: the action may store a new one for the next showing.
    if (auto action = _action) action();
}

// Leaves _action uncalled. The flag is set before Hide because Hide may complete at once and show
// this panel again from the queue, and that showing must start with the flag cleared.
void UIGenericModalPanel::CancelClicked() {
    if (_clicked) return;
    _clicked = true;
    Hide();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIGenericModalPanel, "UIGenericModalPanel")
