/*
 * Keeps a food name beside each plate and changes it whenever a food is bought or eaten. The start
 * fills the plates and builds the cards; a card later calls back into BuyEat, and a plate tap goes
 * through PlateEat. The plates own their state and animation, so this code asks them isFree or
 * isTaken and doesn't judge by the names.
 */
#include "pet/screens/UIEatPanel.h"

#include "engine/data/Readers.h"

#include "engine/core/Engine.h"
#include "pet/needs/TimeManager.h"
#include "pet/screens/UIEatItem.h"
#include "pet/screens/UIEatPlate.h"

namespace tartlet {

void UIEatPanel::Describe(Schema<UIEatPanel>& schema) {
    DescribeBase(schema);
    schema.Field("plate1", &UIEatPanel::plate1).Required();
    schema.Field("plate2", &UIEatPanel::plate2).Required();
    schema.Field("plate3", &UIEatPanel::plate3).Required();
    schema.Field("showcase", &UIEatPanel::showcase);
    schema.Field("cardTemplate", &UIEatPanel::cardTemplate);
    schema.Field("content", &UIEatPanel::content);
    schema.Field("editorBtn", &UIEatPanel::editorBtn);
    schema.Operation("Plate1Eat", &UIEatPanel::Plate1Eat);
    schema.Operation("Plate2Eat", &UIEatPanel::Plate2Eat);
    schema.Operation("Plate3Eat", &UIEatPanel::Plate3Eat);
    schema.Operation("ShowShowcase", &UIEatPanel::ShowShowcase);
    schema.Operation("HideShowcase", &UIEatPanel::HideShowcase);
    schema.Operation("EditorClick", &UIEatPanel::EditorClick);
}

void UIEatPanel::OnCreated() {
    UIBasePanel::OnCreated();
    if (!inst) inst = this;
}

void UIEatPanel::OnStarted() {
    EditorClick();
    if (showcase) showcase->SetActive(false);
    for (auto [plate, name] :
         {std::pair{plate1.get(), &eatName1}, {plate2.get(), &eatName2}, {plate3.get(), &eatName3}}) {
        if (*name != UIEatPlate::kEmpty) {
            plate->AddEat(*name);
        } else {
            plate->DeleteEat();
        }
    }
    // The plates are already set by now, so a missing catalogue or card template costs only the
    // cards.
    if (!EatManager::inst || cardTemplate.empty()) return;
    Object* parent = content ? content.get() : &object();
    for (const auto& food : EatManager::inst->GetItems()) {
        if (Object* card = engine().Instantiate(cardTemplate, parent)) {
            card->name("Card_" + food.name);  // one name a card, for finding it
            if (auto* item = card->GetComponent<UIEatItem>()) item->Init(food);
        }
    }
}

void UIEatPanel::Plate1Eat() {
    PlateEat(plate1.get(), eatName1);
}

void UIEatPanel::Plate2Eat() {
    PlateEat(plate2.get(), eatName2);
}

void UIEatPanel::Plate3Eat() {
    PlateEat(plate3.get(), eatName3);
}

void UIEatPanel::PlateEat(UIEatPlate* plate, std::string& name) {
    // Only food on the plate can be eaten: a free, filling or half-eaten plate gives nothing.
    if (!plate || !plate->isTaken()) return;
    // The limit itself is refused: a meter at 79 eats, one at 80 doesn't. Without a TimeManager
    // the pet refuses too, and the name stays. Eat tests the same limit again, so the two checks
    // must stay alike.
    if (TimeManager::inst && TimeManager::inst->curPointEat < UIEatPlate::kHungryBelow) {
        HideShowcase();
        name = UIEatPlate::kEmpty;
        plate->Eat();
    } else {
        plate->Refuse();
    }
}

bool UIEatPanel::AnyFree() const {
    return plate1->isFree() || plate2->isFree() || plate3->isFree();
}

void UIEatPanel::BuyEat(const EatManager::EatData& eatDataItem, Object* fromFly) {
    // The pairs hold pointers to the name members, so the write below lands in the panel. The
    // order of the list decides which plate counts as first.
    for (auto [plate, name] :
         {std::pair{plate1.get(), &eatName1}, {plate2.get(), &eatName2}, {plate3.get(), &eatName3}}) {
        if (!plate->isFree()) continue;
        *name = eatDataItem.name;
        plate->AddEat(eatDataItem.name, fromFly);
        break;
    }
    // A plate that is still filling isn't free, so buying for the last free plate closes the
    // showcase at once, while the food is still in the air.
    if (!AnyFree() && showcase && showcase->activeSelf()) showcase->SetActive(false);
}

void UIEatPanel::ShowShowcase() {
    if (showcase && !showcase->activeSelf()) showcase->SetActive(true);
}

void UIEatPanel::HideShowcase() {
    if (showcase && showcase->activeSelf()) showcase->SetActive(false);
}

void UIEatPanel::EditorClick() {
    if (editorBtn) editorBtn->SetActive(!editorBtn->activeSelf());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIEatPanel, "UIEatPanel")
