#pragma once
// The editor's factory panel: the factory cells of the board in a dropdown, and for the chosen
// one its spawn chance (percent) and its kind (a dropdown of the kinds' pictures, one per row of
// the scene's FactoryData). It edits the records of the board's FactoryController, which the
// editor's save copies into the level. The panel follows the controller's list by itself, every
// frame, so that painting, erasing and opening a level show at once; its body shows only while
// the board has a factory. One per editor scene: `inst` from creation to destruction.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"
#include "match3/levels/LevelManager.h"

#include <string>
#include <vector>

class FactoryData;

namespace tartlet {
class Dropdown;
class InputField;
class Text;
}  // namespace tartlet

class UIFactoryPanel : public tartlet::Component {
public:
    static tartlet::Ref<UIFactoryPanel> inst;
    static void Describe(tartlet::Schema<UIFactoryPanel>& schema);

    /// The cells of the controller's list; the last one chosen; the body shown when there is one.
    void RefreshPanel();
    void SetValueDropDown(int index);
    void DropDownIndexChanged(int index);
    /// The chance input into the chosen factory (a whole number 0 to 100; else a message).
    void CangeCance();
    void ChangedType(int index);
    /// The first data row of that kind; -1 when none.
    int GetIndexToFactoryType(FactoryType type) const;
    void PopulateListType();
    void PopulateListFarctories();
    void ShowFactoryPanel();
    /// The chosen factory's cell; -1 when none.
    int chosenCell() const;

    tartlet::Ref<FactoryData> factoryData;
    tartlet::Ref<tartlet::Object> content;
    tartlet::Ref<tartlet::Dropdown> ddFactories;
    tartlet::Ref<tartlet::Dropdown> ddFactoryType;
    tartlet::Ref<tartlet::Text> itr;
    tartlet::Ref<tartlet::InputField> chance;
    /// The kinds' pictures, one per row of the factory data: the kind dropdown's options.
    std::vector<tartlet::SpriteRef> factoryTypes;
    /// The factory cells as decimal texts: the cell dropdown's options.
    std::vector<std::string> factories;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    std::vector<int> shownCells;
};
