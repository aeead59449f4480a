#pragma once
// A booster's count label on the start panel's and the bar's buttons: the integer-store label
// bound to the booster's key ("item_" + its kind), so it follows purchases and spending. The key
// comes from the booster kind before the label takes hold, and every enable shows the current
// count, since the panel may have been hidden while it changed.

#include "core/text/UIPlayerDataText.h"
#include "core/types/ItemType.h"

class UIBonusText : public UIPlayerDataText {
public:
    static void Describe(tartlet::Schema<UIBonusText>& schema);

    void RefreshLabel(float value) override;

    ItemType itemType = ItemType::None;

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
