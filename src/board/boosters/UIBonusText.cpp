/*
 * Cuts the stored float to an int for the label, so 2.9 shows as "2"; dataName must be set before
 * the base OnCreated and OnEnabled use it.
 */
#include "board/boosters/UIBonusText.h"

#include "core/stats/PlayerData.h"
#include "match3/boosters/ItemManager.h"

#include <string>

void UIBonusText::Describe(tartlet::Schema<UIBonusText>& schema) {
    schema.Field("itemType", &UIBonusText::itemType);
}
TARTLET_COMPONENT(UIBonusText)

void UIBonusText::OnCreated() {
    dataName = ItemManager::ItemTypeToStr(itemType);
    UIPlayerDataText::OnCreated();
}

void UIBonusText::OnEnabled() {
    RefreshLabel(Exp::PlayerData::Get(dataName));
}

void UIBonusText::RefreshLabel(float value) {
    text(std::to_string(static_cast<int>(value)));
}
