/*
 * Builds the coin rows from `moneyData` and handles a tap on one. Each row parses its price text
 * into a number once, in Init; OnClick then works with the stored numbers and the save, not with
 * the panel. A purchase is settled on the spot, while a payment that does not go through hands
 * over to UICrystalPanel by way of its `current`.
 */
#include "meta/currency/UIMoneyPanel.h"

#include "core/save/GameSave.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/currency/UICrystalPanel.h"

#include <charconv>

namespace tartlet {

void UIMoneyItem::Describe(Schema<UIMoneyItem>& schema) {
    schema.Field("txtCount", &UIMoneyItem::txtCount);
    schema.Field("txtPrice", &UIMoneyItem::txtPrice);
    schema.Field("imgIcon", &UIMoneyItem::imgIcon);
    schema.Operation("OnClick", &UIMoneyItem::OnClick);
}

void UIMoneyItem::Init(int count, const std::string& price, const SpriteRef& icon) {
    money = count;
    crystal = 0;
    // from_chars leaves its target alone when the text does not start with a number, hence the
    // zero above. It stops at the first character that does not fit: "250" and "250 c" both give
    // 250.
    std::from_chars(price.data(), price.data() + price.size(), crystal);
    if (txtCount) txtCount->text(std::to_string(count));
    if (txtPrice) txtPrice->text(price);
    if (imgIcon && icon) imgIcon->sprite(icon);
}

void UIMoneyItem::OnClick() {
    GameSave* save = GameSave::inst.get();
    if (save && save->TrySpendMoney(crystal)) {
        // The balance is read again after the payment: from 500 coins, a price of 100 and a pack
        // of 300 leave 500 - 100 + 300 = 700.
        save->numMoney(save->numMoney() + money);
        return;
    }
    // Also reached when there is no save to pay from.
    if (UICrystalPanel* shop = UICrystalPanel::current.get()) {
        shop->source_id = "no_money_item";
        shop->ShowNext();
    }
}

void UIMoneyPanel::MoneyData::Describe(Schema<MoneyData>& schema) {
    schema.Field("count", &MoneyData::count);
    schema.Field("price", &MoneyData::price);
    schema.Field("icon", &MoneyData::icon);
}

void UIMoneyPanel::Describe(Schema<UIMoneyPanel>& schema) {
    DescribeBase(schema);
    schema.Field("contant", &UIMoneyPanel::contant).Required();
    schema.Field("moneyData", &UIMoneyPanel::moneyData);
    schema.Field("rowTemplate", &UIMoneyPanel::rowTemplate).Required();
}

void UIMoneyPanel::OnStarted() {
    for (const auto& sample : contant->children()) engine().Destroy(sample.get());
    for (const MoneyData& pack : moneyData) {
        Object* row = engine().Instantiate(rowTemplate, contant.get());
        if (auto* item = row ? row->GetComponent<UIMoneyItem>() : nullptr)
            item->Init(pack.count, pack.price, pack.icon);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMoneyPanel, "UIMoneyPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIMoneyItem, "UIMoneyItem")
