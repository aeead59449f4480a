#pragma once
// The advice before a replay: a player down to the last life who owns a start booster (Super,
// DoubleLine or DoubleBomb) is offered one of them, drawn at random, for the next try. "Use"
// keeps it in ItemManager::selectBooster, which the next start panel chooses; however the panel
// closes, its hide runs the summary's replay, once per showing. The result summary shows it.

#include "core/panels/UIBasePanel.h"
#include "core/types/ItemType.h"
#include "match3/boosters/ItemManager.h"

#include <optional>
#include <vector>

namespace tartlet {
class Image;
class Text;
}  // namespace tartlet

class UIAdvicePanel : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UIAdvicePanel>& schema);

    /// Fills listItemType with the start boosters the player owns; true when there is one.
    bool isBooster();
    static bool IsExistBooster(ItemType type);
    void ClickUse();

    tartlet::Ref<tartlet::Image> boosterImage;
    tartlet::Ref<tartlet::Text> boosterText;
    std::optional<ItemManager::ItemData> itemData;
    std::vector<ItemType> listItemType;
    bool buttonIsAvtiv = true;

protected:
    void OnShow() override;
    void OnHide() override;
};
