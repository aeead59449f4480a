/*
 * Fills the pop-up from the booster's catalogue entry and opens and closes it through one animator
 * flag, which Show raises and Hide clears. Show also lights the hint of the booster's kind, and
 * Hide puts the hints out again before it lowers the flag. Scene references are tested before use,
 * so a field may stay unset. UIBonusStep shares no state with the pop-up and only switches the
 * objects of its own list.
 */
#include "board/boosters/UIBonusDescription.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/boosters/ItemManager.h"
#include "meta/tutorial/TutorialMan.h"

namespace {

constexpr const char* kVisibleFlag = "visible";

}  // namespace

void UIBonusDescription::Describe(tartlet::Schema<UIBonusDescription>& schema) {
    schema.Field("Icon", &UIBonusDescription::Icon);
    schema.Field("Name", &UIBonusDescription::Name);
    schema.Field("Description", &UIBonusDescription::Description);
    schema.Field("Anim", &UIBonusDescription::Anim);
    schema.Field("Item1", &UIBonusDescription::Item1);
    schema.Field("Item2", &UIBonusDescription::Item2);
    schema.Field("Item3", &UIBonusDescription::Item3);
    schema.Operation("Hide", &UIBonusDescription::Hide);
}
TARTLET_COMPONENT(UIBonusDescription)

void UIBonusDescription::OnCreated() {
    inst = this;
}

void UIBonusDescription::OnDestroyed() {
    // Only the registered instance clears the pointer; if a newer one has taken its place,
    // destroying the older leaves that registration alone.
    if (inst.get() == this) inst = nullptr;
}

std::string UIBonusDescription::Translate(const std::string& term, const std::string& fallback) const {
    const tartlet::Terms* terms = engine().Service<tartlet::Terms>();
    if (!terms || term.empty()) return fallback;
    return terms->Find(term).value_or(fallback);
}

void UIBonusDescription::Show(ItemType type) {
    // A tutorial step skips the flag, the icon and the texts, but the code after this block still
    // switches the hints.
    const bool tutorial = tartlet::TutorialMan::inst && tartlet::TutorialMan::inst->isShowStep();
    if (!tutorial) {
        if (Anim) Anim->SetBool(kVisibleFlag, true);
        const auto* data = ItemManager::inst ? ItemManager::inst->GetItemData(type) : nullptr;
        if (data) {
            if (Icon && data->icon) Icon->sprite(data->icon);
            // A description without a translation shows the booster's name, not its term.
            if (Description) Description->text(Translate(data->desc, data->name));
            if (Name) Name->text(Translate(data->name, data->name));
        }
    }
    // The old hint goes out first, so Show may follow Show without a Hide: Del and then Broom
    // turns Item1 off and Item2 on.
    DisableEffects();
    switch (type) {
    case ItemType::Del:
        if (Item1) Item1->SetActive(true);
        break;
    case ItemType::Broom:
        if (Item2) Item2->SetActive(true);
        break;
    case ItemType::Cross:
        if (Item3) Item3->SetActive(true);
        break;
    default: break;
    }
}

void UIBonusDescription::Hide() {
    DisableEffects();
    if (Anim) Anim->SetBool(kVisibleFlag, false);
}

void UIBonusDescription::DisableEffects() {
    for (auto* item : {Item1.get(), Item2.get(), Item3.get()}) {
        if (item) item->SetActive(false);
    }
}

void UIBonusStep::BonusElement::Describe(tartlet::Schema<BonusElement>& schema) {
    schema.Field("type", &BonusElement::type);
    schema.Field("go", &BonusElement::go);
}

void UIBonusStep::Describe(tartlet::Schema<UIBonusStep>& schema) {
    schema.Field("listBonusElement", &UIBonusStep::listBonusElement);
}
TARTLET_COMPONENT(UIBonusStep)

void UIBonusStep::ShowBonus(ItemType type) {
    for (const BonusElement& element : listBonusElement) {
        if (element.go) element.go->SetActive(element.type == type);
    }
    // Has to come after the loop, which may have switched the first element off: with Del, Broom,
    // Cross and type Broom, the loop leaves only the second on, and this adds the first.
    if (!listBonusElement.empty() && listBonusElement.front().go) listBonusElement.front().go->SetActive(true);
}
