#pragma once
// The premium shop: one row per premium pack, with its units and its price. The game sells
// nothing, so a row only shows its price and is not pressable. Its openers (the shop tab, the top
// bar, the lives offers, the level screens, a coin row the player cannot pay) write where it was
// opened from into `source_id` first. The pack list takes the balance sheet's values at creation;
// the rows are rebuilt at every showing, with the store's localized price where it has one.

#include "core/data/GameDataRecords.h"
#include "core/panels/UIBasePanel.h"

#include <string>
#include <vector>

namespace tartlet {

class Image;
class Object;
class ScrollView;
class Text;

class UICrystalItem : public Component {
public:
    static void Describe(Schema<UICrystalItem>& schema);
    void Init(int count, const SpriteRef& picture, const std::string& paymentId, const std::string& priceDollar,
              int id);
    /// The store's localized price, else the text stays as it is.
    void RefreshLoc();

    Ref<Text> textNumCrystal, textPriceCrystal;
    Ref<Image> icon;
    int count = 0;
    std::string paymentId;
    std::string priceDollar;
    int id = 0;
};

class UICrystalPanel : public UIBasePanel {
public:
    using CrystalData = ::CrystalData;
    static void Describe(Schema<UICrystalPanel>& schema);

    static inline Ref<UICrystalPanel> current;

    void Init();
    void PlayBayCrystalsSfx();

    std::string source_id = "none";
    Ref<Object> contant;
    std::vector<CrystalData> items;
    Ref<ScrollView> scroll;
    /// Template of a pack row (a template name).
    std::string UIShopCrystalTemplate;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace tartlet
