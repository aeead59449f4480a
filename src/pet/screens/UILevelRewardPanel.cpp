#include "pet/screens/UILevelRewardPanel.h"

#include "engine/data/Readers.h"
#include "engine/ui/Text.h"

namespace tartlet {

void UILevelRewardPanel::Describe(Schema<UILevelRewardPanel>& schema) {
    DescribeBase(schema);
    schema.Field("amount", &UILevelRewardPanel::amount);
    schema.Operation("Init", &UILevelRewardPanel::Init);
}

void UILevelRewardPanel::Init(std::string reward) {
    if (amount) amount->text(std::move(reward));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UILevelRewardPanel, "UILevelRewardPanel")
