#pragma once
// The editor's level settings form: what the level holds besides the painted board. It fills its
// widgets from the selected level of the catalogue when the editor opens a level (SetSettings)
// and writes them back when the editor saves or fills the board (ApplySettings).
//
// The scene names its widgets: each goal input by its statistic ("t_steps"), each colour slider
// by its piece type ("0", "15"); a slider's parent row holds a toggle that switches the slider's
// interactability (a colour switched off is left out) and an object "tick" that shows while the
// board holds a piece of that colour. Star inputs are in threshold order.
//
// ApplySettings reads and checks the whole form before it writes anything: a word where a number
// belongs, star thresholds that are not three numbers, or no colour with a weight refuse the
// write, leave the level as it was, and tell the designer; the editor then stops its save.
//
// One per editor scene; it is `inst` from creation to destruction.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {
class InputField;
class Slider;
class Toggle;
}  // namespace tartlet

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
    tartlet::Ref<tartlet::InputField> version;
    tartlet::Ref<tartlet::InputField> specialChance;
    tartlet::Ref<tartlet::Toggle> battleToggle;
    tartlet::Ref<tartlet::Toggle> isHard;
    tartlet::Ref<tartlet::Toggle> isShowChocolate;

    std::vector<tartlet::Ref<tartlet::InputField>> reqInputs;
    std::vector<tartlet::Ref<tartlet::InputField>> startsInputs;
    std::vector<tartlet::Ref<tartlet::Slider>> sliders;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    tartlet::Toggle* RowToggle(tartlet::Slider& slider) const;
};
