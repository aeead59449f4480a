/*
 * Publishes the language panel for others to open, marks the toggle of the saved language and
 * stores a new choice. Object names link the parts: OnStarted looks for the child named like the
 * saved language, and UISelectLanguage saves its own object's name.
 */
#include "meta/settings/UILanguagePanel.h"

#include "core/save/GameSave.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace tartlet {

void UILanguagePanel::Describe(Schema<UILanguagePanel>& schema) {
    DescribeBase(schema);
    schema.Field("group", &UILanguagePanel::group).Required();
}

void UILanguagePanel::OnCreated() {
    UIBasePanel::OnCreated();
    current = this;
    object().SetActive(false);  // published; the settings panel shows it
}

void UILanguagePanel::OnDestroyed() {
    // A newer panel may have taken over current, so only the published one clears it.
    if (current.get() == this) current.reset();
    UIBasePanel::OnDestroyed();
}

void UILanguagePanel::OnStarted() {
    if (!GameSave::inst) return;
    std::string language = GameSave::inst->language();
    for (const auto& child : group->children()) {
        // Names must match exactly; without a match the toggles stay as the data set them.
        if (child->name() != language) continue;
        if (Toggle* toggle = child->GetComponent<Toggle>()) toggle->isOn(true);
        return;
    }
}

void UISelectLanguage::Describe(Schema<UISelectLanguage>& schema) {
    schema.Operation("OnValueChanged", &UISelectLanguage::OnValueChanged);
}

void UISelectLanguage::OnValueChanged(bool on) {
    // A toggle being switched off is ignored, so only the newly chosen language is written.
    if (on && GameSave::inst) GameSave::inst->language(object().name());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UILanguagePanel, "UILanguagePanel")
TARTLET_COMPONENT_NAMED(tartlet::UISelectLanguage, "UISelectLanguage")
