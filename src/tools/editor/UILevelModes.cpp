// The remove and move switches of the level list, and the current-level input.
#include "tools/editor/UILevelModes.h"

#include "core/panels/UIMsgPanel.h"
#include "core/save/GameSave.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <charconv>

// Keeps two editing modes in statics that toggles switch, and writes a typed level number into the
// player's save. A toggle reports a user's change through Toggle, which only stores it; code
// changes a mode through Set, which also updates the toggle found through `inst`.
tartlet::Ref<UIRemoveLevel> UIRemoveLevel::inst;
tartlet::Ref<UIMoveLevel> UIMoveLevel::inst;

void UIRemoveLevel::Describe(tartlet::Schema<UIRemoveLevel>& schema) {
    schema.Operation("Toggle", &UIRemoveLevel::Toggle);
}
TARTLET_COMPONENT(UIRemoveLevel)

void UIMoveLevel::Describe(tartlet::Schema<UIMoveLevel>& schema) {
    schema.Operation("Toggle", &UIMoveLevel::Toggle);
}
TARTLET_COMPONENT(UIMoveLevel)

void UIEditCurLevel::Describe(tartlet::Schema<UIEditCurLevel>& schema) {
    schema.Field("input", &UIEditCurLevel::input);
    schema.Operation("OnEndEdit", &UIEditCurLevel::OnEndEdit);
}
TARTLET_COMPONENT(UIEditCurLevel)

namespace {

// Sets the toggle without notifying, so that Set does not come back through Toggle. With no
// instance only the static flag changes.
template <typename Mode>
void ShowMode(tartlet::Ref<Mode>& inst, bool value) {
    if (!inst) return;
    if (auto* toggle = inst->object().template GetComponent<tartlet::Toggle>()) toggle->SetIsOnWithoutNotify(value);
}

}  // namespace

void UIRemoveLevel::Set(bool value) {
    RemoveLevel = value;
    ShowMode(inst, value);
}

void UIRemoveLevel::OnEnabled() {
    // `inst` is set before Set, which finds the toggle through it.
    inst = this;
    Set(false);
}

void UIRemoveLevel::OnDestroyed() {
    if (inst.get() == this) inst = {};
    // The flag is static and outlives the component, so it is cleared here by hand. Set is not
    // used, as there is no toggle left to update.
    RemoveLevel = false;
}

void UIMoveLevel::Set(bool value) {
    MoveLevel = value;
    ShowMode(inst, value);
}

void UIMoveLevel::OnEnabled() {
    inst = this;
    Set(false);
}

void UIMoveLevel::OnDestroyed() {
    if (inst.get() == this) inst = {};
    MoveLevel = false;
}

void UIEditCurLevel::OnStarted() {
    if (!input) input = object().GetComponent<tartlet::InputField>();
    if (input && GameSave::inst) input->SetTextWithoutNotify(std::to_string(GameSave::inst->currentLevel()));
}

// The whole text must be a number that fits an int: "12" is stored, "12a" is refused. A missing
// GameSave ends in the same message. The value is set before Save, so that the written save
// contains it.
void UIEditCurLevel::OnEndEdit(std::string text) {
    int value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size() || !GameSave::inst) {
        tartlet::UIMsgPanel::ShowMsg(fmt::format("'{}' is no level number", text));
        return;
    }
    GameSave::inst->currentLevel(value);
    GameSave::inst->Save();
    tartlet::UIMsgPanel::ShowMsg(fmt::format("The player's current level is {}", value));
}
