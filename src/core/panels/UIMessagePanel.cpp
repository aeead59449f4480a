/*
 * Sets the message text, then leaves placing the panel to ShowNext.
 */
#include "core/panels/UIMessagePanel.h"

#include "engine/ui/Text.h"

namespace tartlet {

void UIMessagePanel::Describe(Schema<UIMessagePanel>& schema) {
    DescribeBase(schema);
    schema.Field("message", &UIMessagePanel::message);
    schema.Operation("ShowMessage", &UIMessagePanel::ShowMessage);
}

void UIMessagePanel::ShowMessage(const std::string& textMessage) {
    if (message) message->text(textMessage);
    // When this panel is already current, ShowNext returns at once, so a second message just
    // replaces the text in place.
    ShowNext();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMessagePanel, "UIMessagePanel")
TARTLET_COMPONENT_NAMED(tartlet::UIPopupPanel, "UIPopupPanel")
