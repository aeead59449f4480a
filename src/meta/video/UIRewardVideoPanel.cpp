/*
 * Registers the offer panel's fields and its watch operation with the schema, so that scene data
 * can fill the former and a button can call the latter.
 */
#include "meta/video/UIRewardVideoPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tartlet {

void UIRewardVideoPanel::Describe(Schema<UIRewardVideoPanel>& schema) {
    DescribeBase(schema);
    schema.Field("textPrice", &UIRewardVideoPanel::textPrice);
    schema.Field("CloseButton", &UIRewardVideoPanel::CloseButton);
    schema.Operation("WatchClick", &UIRewardVideoPanel::WatchClick);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIRewardVideoPanel, "UIRewardVideoPanel")
