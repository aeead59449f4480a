/*
 * Holds an on/off value per toggle and lets a group keep its members exclusive. Clicks, Flip and
 * the public setters all go through Set, which consults the group, and end in Apply, which stores
 * the value, swaps the graphics and raises the event. The group calls Apply directly on its
 * members, so its own changes are neither refused nor passed back to it. Toggles join the group's
 * list when enabled and leave it when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Readers.h"

#include <algorithm>

namespace tartlet {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Selectable>();
    schema.Field("isOn", &Toggle::isOn_);
    schema.Field("graphic", &Toggle::graphic_);
    schema.Field("offGraphic", &Toggle::offGraphic_);
    schema.Field("group", &Toggle::group_);
    schema.Field("onValueChanged", &Toggle::onValueChanged);
    // The cast picks the setter, since isOn is also the name of the getter.
    schema.Operation("SetOn", static_cast<void (Toggle::*)(bool)>(&Toggle::isOn));
    schema.Operation("Flip", &Toggle::Flip);
}
TARTLET_COMPONENT(Toggle)

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
    schema.Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}
TARTLET_COMPONENT(ToggleGroup)

void Toggle::OnCreated() {
    Selectable::OnCreated();
    ShowGraphic();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* joined = group_.get()) joined->Register(*this);
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    if (ToggleGroup* joined = group_.get()) joined->Unregister(*this);
}

// Leaves the old group before joining the new one. A toggle that is not active yet only stores the
// reference; OnEnabled registers it later.
void Toggle::group(ToggleGroup* value) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = Ref<ToggleGroup>(value);
    if (value && isActiveAndEnabled()) {
        value->Register(*this);
        if (isOn_) value->NotifyOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerData&) {
    if (IsInteractable()) Flip();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* joined = group_.get();
    if (joined && joined->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Only the direct request is refused here; when another toggle turns on, NotifyOn switches
        // this one off through Apply.
        if (!value && !joined->allowSwitchOff()) return;  // the one that is on stays on
        if (value) joined->NotifyOn(*this, notify);
    }
    Apply(value, notify);
}

void Toggle::Apply(bool value, bool notify) {
    // Checked again after Set because handlers run by NotifyOn may already have changed this
    // toggle.
    if (value == isOn_) return;
    // Stored before the event, so a handler that reads isOn() sees the new value.
    isOn_ = value;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::ShowGraphic() {
    if (Object* on = graphic_.get()) on->SetActive(isOn_);
    if (Object* off = offGraphic_.get()) off->SetActive(!isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& held) { return !held; });
    // A toggle can arrive from both OnEnabled and the group setter, so a second entry is prevented
    // here.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& held) { return !held || held.get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle) members.push_back(toggle.get());
    }
    return members;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify) {
    // Members() returns a separate list, so a handler that registers or unregisters a toggle does
    // not disturb this loop.
    for (Toggle* toggle : Members()) {
        if (toggle != &on) toggle->Apply(false, notify);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* toggle : Members()) toggle->Apply(false, notify);
}

// Both corrections pass notify as false, so settling the starting state raises no onValueChanged.
// Registration order decides which toggle is first.
void ToggleGroup::OnStarted() {
    // Data may switch on more than one, or none: keep the first, or turn the first on.
    std::vector<Toggle*> on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->Apply(false, false);
    std::vector<Toggle*> members = Members();
    if (on.empty() && !allowSwitchOff_ && !members.empty()) members.front()->Apply(true, false);
}

}  // namespace tartlet
