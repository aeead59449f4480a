/*
 * Showing the panel pauses the level, draws one owned start booster and copies its data into
 * itemData, from which the picture and text are filled. ClickUse hands that type to ItemManager
 * and hides the panel. Both ways out meet in OnHide, which passes control to the summary panel.
 */
#include "board/boosters/UIAdvicePanel.h"

#include "board/ui/GameUI.h"
#include "board/ui/UISammaryPanel.h"
#include "core/stats/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/level/Level.h"

namespace {
// The start boosters the advice may offer, in the order they are listed.
constexpr ItemType kCandidates[] = {ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb};
}  // namespace

void UIAdvicePanel::Describe(tartlet::Schema<UIAdvicePanel>& schema) {
    DescribeBase(schema);
    schema.Field("boosterImage", &UIAdvicePanel::boosterImage);
    schema.Field("boosterText", &UIAdvicePanel::boosterText);
    schema.Operation("ClickUse", &UIAdvicePanel::ClickUse);
}
TARTLET_COMPONENT(UIAdvicePanel)

bool UIAdvicePanel::IsExistBooster(ItemType type) {
    return Exp::PlayerData::GetInt(ItemManager::ItemTypeToStr(type)) > 0;
}

bool UIAdvicePanel::isBooster() {
    // The list is a member that outlives a showing; without the clear, repeated calls would pile
    // up duplicates and skew the draw.
    listItemType.clear();
    for (ItemType type : kCandidates) {
        if (IsExistBooster(type)) listItemType.push_back(type);
    }
    return !listItemType.empty();
}

void UIAdvicePanel::OnShow() {
    UIBasePanel::OnShow();
    buttonIsAvtiv = true;
    if (Level::current) Level::current->Pause(true);
    if (isBooster() && ItemManager::inst) {
        // The upper bound has to be exclusive: with three owned boosters, Range(0, 3) may give 0,
        // 1 or 2. The isBooster() check above keeps the list from being empty here.
        const int pick = engine().random().Range(0, static_cast<int>(listItemType.size()));
        ItemManager::inst->SelectItemData(listItemType[static_cast<std::size_t>(pick)]);
        itemData = ItemManager::inst->selectItemData;
    }
    if (!itemData) return;
    if (boosterImage && itemData->icon) boosterImage->sprite(itemData->icon);
    if (boosterText) {
        const tartlet::Terms* terms = engine().Service<tartlet::Terms>();
        const auto found = terms && !itemData->desc.empty() ? terms->Find(itemData->desc) : std::nullopt;
        // A description that is empty or has no entry in Terms falls back to the item's name.
        boosterText->text(found.value_or(itemData->name));
    }
}

void UIAdvicePanel::ClickUse() {
    // Without a suggestion (none owned when it showed) the button does nothing.
    if (!itemData || !ItemManager::inst) return;
    // Stored before Hide(), so the choice is already in place when OnHide starts the summary's
    // click.
    ItemManager::inst->selectBooster = itemData->type;
    Hide();
}

void UIAdvicePanel::OnHide() {
    UIBasePanel::OnHide();
    if (!buttonIsAvtiv) return;
    // Cleared before the click, so a further hide without a new showing does not click again.
    buttonIsAvtiv = false;
    if (GameUI::current && GameUI::current->SummaryPanel) GameUI::current->SummaryPanel->Click();
}
