#pragma once
// A food card of the feeding screen's showcase: the food's icon and price. A tap puts the food on
// the first free plate (UIEatPanel::BuyEat), flying in from the card; nothing is charged.

#include "engine/core/Component.h"
#include "pet/needs/EatManager.h"

namespace tartlet {

class Image;
class Text;

class UIEatItem : public Component {
public:
    static void Describe(Schema<UIEatItem>& schema);

    void Init(const EatManager::EatData& data);
    void BuyEat();

    Ref<Image> myIcon;
    Ref<Text> myPrice;
    EatManager::EatData eatData;
};

}  // namespace tartlet
