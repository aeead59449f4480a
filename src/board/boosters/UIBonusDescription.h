#pragma once
// The pop-up that names the armed booster and tells what it does, with a hint object for the
// boosters that want a cell (spoon, whisk, cross). The bar shows it when a booster is armed and
// hides it when disarmed, before buying and when a booster is spent. During a tutorial step only
// the hint shows. UIBonusStep shows the booster that comes with an extra-moves offer.

#include "core/types/ItemType.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {
class Animator;
class Image;
class Text;
}  // namespace tartlet

class UIBonusDescription : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIBonusDescription>& schema);
    static inline tartlet::Ref<UIBonusDescription> inst;

    void Show(ItemType type);
    void Hide();
    void DisableEffects();

    tartlet::Ref<tartlet::Image> Icon;
    tartlet::Ref<tartlet::Text> Name;
    tartlet::Ref<tartlet::Text> Description;
    tartlet::Ref<tartlet::Animator> Anim;
    tartlet::Ref<tartlet::Object> Item1;  // the spoon's hint
    tartlet::Ref<tartlet::Object> Item2;  // the whisk's hint
    tartlet::Ref<tartlet::Object> Item3;  // the cross's hint

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::string Translate(const std::string& term, const std::string& fallback) const;
};

class UIBonusStep : public tartlet::Component {
public:
    struct BonusElement {
        ItemType type = ItemType::None;
        tartlet::Ref<tartlet::Object> go;

        static void Describe(tartlet::Schema<BonusElement>& schema);
    };

    static void Describe(tartlet::Schema<UIBonusStep>& schema);

    /// The element of the type shows, and the first one in every case.
    void ShowBonus(ItemType type);

    std::vector<BonusElement> listBonusElement;
};
