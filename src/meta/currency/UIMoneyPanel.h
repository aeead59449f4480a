#pragma once
// The coin shop: coin packs priced in coins. A row the player can pay takes its price and gives
// its coins; a row the player cannot pay opens the premium shop in front, marked "no_money_item".
// The rows are built once at start from `moneyData`, replacing the designer's sample rows.

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"

#include <string>
#include <vector>

namespace tartlet {

class Image;
class Object;
class Text;

class UIMoneyItem : public Component {
public:
    static void Describe(Schema<UIMoneyItem>& schema);
    /// `price` is a whole number of coins.
    void Init(int count, const std::string& price, const SpriteRef& icon);
    void OnClick();

    Ref<Text> txtCount, txtPrice;
    Ref<Image> imgIcon;
    int money = 0;    // coins given
    int crystal = 0;  // the price, paid in coins
};

class UIMoneyPanel : public UIBasePanel {
public:
    struct MoneyData {
        static void Describe(Schema<MoneyData>& schema);
        int count = 0;
        std::string price;
        SpriteRef icon;
    };
    static void Describe(Schema<UIMoneyPanel>& schema);

    Ref<Object> contant;
    std::vector<MoneyData> moneyData;
    /// Template of a coin row (a template name).
    std::string rowTemplate;

protected:
    void OnStarted() override;
};

}  // namespace tartlet
