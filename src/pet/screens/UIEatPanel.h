#pragma once
// The feeding screen: three plates before the pet and a showcase of food cards. Tapping a plate
// that holds food feeds the pet while its food meter is below 80 (else it refuses and the food
// stays); a card puts its food on the first free plate. The first time it starts each plate gets
// the first food of the catalogue. A map panel, opened by the home page's Feed button; the first
// instance is `inst`, which the cards call.

#include "core/panels/UIBasePanel.h"
#include "pet/needs/EatManager.h"

#include <string>

namespace tartlet {

class UIEatPlate;

class UIEatPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIEatPanel>& schema);

    static inline Ref<UIEatPanel> inst;

    void Plate1Eat();
    void Plate2Eat();
    void Plate3Eat();
    /// Puts the food on the first free plate, flying in from `fromFly`; free of charge.
    void BuyEat(const EatManager::EatData& eatDataItem, Object* fromFly);
    void ShowShowcase();
    void HideShowcase();
    /// Toggles the designer button.
    void EditorClick();

    Ref<UIEatPlate> plate1, plate2, plate3;
    std::string eatName1, eatName2, eatName3;
    Ref<Object> showcase;
    std::string cardTemplate;
    Ref<Object> content;
    Ref<Object> editorBtn;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void PlateEat(UIEatPlate* plate, std::string& name);
    bool AnyFree() const;
};

}  // namespace tartlet
