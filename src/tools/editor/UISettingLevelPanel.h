#pragma once
// The editor's level settings form: what the level holds besides the painted board. It fills its
// widgets from the selected level of the catalogue when the editor opens a level (SetSettings)
// and writes them back when the editor saves or fills the board (ApplySettings).
//
// The scene names its widgets: each goal and reward input by its statistic ("t_steps",
// "t_iBomb1"), each colour slider
// by its piece type ("0", "15"); a slider's parent row holds a toggle that switches the slider's
// interactability (a colour switched off is left out) and an object "tick" that shows while the
// board holds a piece of that colour. Star inputs are in threshold order.
//
// The down items, bee counts and special chance are whole-number inputs; the colours' picture
// pickers (UISelectJewelSprite) are optional, one per colour; the two size inputs only show the
// level's size (the editor's resize reads them).
//
// ApplySettings reads and checks the whole form before it writes anything: a word where a number
// belongs, star thresholds that are not three numbers, or no colour with a weight refuse the
// write, leave the level as it was, and tell the designer; the editor then stops its save.
//
// One per editor scene; it is `inst` from creation to destruction.

#include "engine/core/Component.h"

#include <array>
#include <string>
#include <vector>

namespace tartlet {
class InputField;
class Slider;
class Toggle;
}  // namespace tartlet

class UISelectJewelSprite;

class UISettingLevelPanel : public tartlet::Component {
public:
    static tartlet::Ref<UISettingLevelPanel> inst;
    static void Describe(tartlet::Schema<UISettingLevelPanel>& schema);

    void SetSettings();
    /// The form over the palette, and back.
    void Show();
    void Hide();
    /// False, with the reason in `error` and the level untouched, when the form cannot be used.
    bool ApplySettings(std::string& error);
    void ApplyVersion();
    /// The tick of each colour shows while the board holds a piece of it.
    void RefreshTickChance();
    /// The first object of that name below `container`, depth first; none when absent.
    static tartlet::Object* GetChildByName(std::string_view name, tartlet::Object* container);

    tartlet::Ref<tartlet::Object> ReqInputs;
    tartlet::Ref<tartlet::Object> StartsInputs;
    tartlet::Ref<tartlet::Object> ChanceSliders;
    tartlet::Ref<tartlet::Object> RewardsInputs;
    tartlet::Ref<tartlet::InputField> version;
    tartlet::Ref<tartlet::InputField> specialChance;
    tartlet::Ref<tartlet::Toggle> battleToggle;
    tartlet::Ref<tartlet::Toggle> isHard;
    tartlet::Ref<tartlet::Toggle> isShowChocolate;
    // The down items: how many come (the scene's name of it ends in a Cyrillic letter), the least
    // and the most.
    tartlet::Ref<tartlet::InputField> numDJBySJV;
    tartlet::Ref<tartlet::InputField> minNumJewelDown;
    tartlet::Ref<tartlet::InputField> maxNumJewelDown;
    tartlet::Ref<tartlet::InputField> beeMinCount;
    tartlet::Ref<tartlet::InputField> beeMaxCount;
    tartlet::Ref<tartlet::InputField> sizeFieldRows;
    tartlet::Ref<tartlet::InputField> sizeFieldCols;
    tartlet::Ref<UISelectJewelSprite> sprite0;
    tartlet::Ref<UISelectJewelSprite> sprite1;
    tartlet::Ref<UISelectJewelSprite> sprite2;
    tartlet::Ref<UISelectJewelSprite> sprite3;
    tartlet::Ref<UISelectJewelSprite> sprite4;
    tartlet::Ref<UISelectJewelSprite> sprite5;
    tartlet::Ref<UISelectJewelSprite> sprite6;

    std::vector<tartlet::Ref<tartlet::InputField>> reqInputs;
    std::vector<tartlet::Ref<tartlet::InputField>> startsInputs;
    std::vector<tartlet::Ref<tartlet::InputField>> rewardInputs;
    std::vector<tartlet::Ref<tartlet::Slider>> sliders;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    tartlet::Toggle* RowToggle(tartlet::Slider& slider) const;
    /// The pickers of colours 0 to 6 (each may be missing).
    std::array<UISelectJewelSprite*, 7> Sprites() const;
};
