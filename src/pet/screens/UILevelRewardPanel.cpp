/*
 * Copies the reward text it is given into one label, leaving showing and hiding to the base panel.
 */
#include "pet/screens/UILevelRewardPanel.h"

#include "engine/data/Readers.h"
#include "engine/ui/Text.h"

namespace tartlet {

void UILevelRewardPanel::Describe(Schema<UILevelRewardPanel>& schema) {
    DescribeBase(schema);
    schema.Field("crysatallCount", &UILevelRewardPanel::crysatallCount);
    schema.Operation("ClickOk", &UILevelRewardPanel::ClickOk);
    schema.Operation("Init", &UILevelRewardPanel::Init);
}

void UILevelRewardPanel::Init(std::string reward) {
    // The text is shown as received; without a label it is dropped.
    if (crysatallCount) crysatallCount->text(std::move(reward));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UILevelRewardPanel, "UILevelRewardPanel")
