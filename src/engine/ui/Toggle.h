#pragma once
// An on/off switch: a click flips it, and `onValueChanged` hears the new state; so does setting
// `isOn` from code, whenever the value really changes. `graphic` is shown while on and
// `offGraphic` while off (a check mark; or the two looks of a sliding switch).
//
// In a ToggleGroup at most one toggle is on: turning one on turns the one that was on off first,
// so the old toggle's handler runs before the new one's. Unless the group allows switching off,
// the toggle that is on stays on when clicked.

#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace tartlet {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClick {
public:
    static void Describe(Schema<Toggle>& schema);
    Toggle() { pressedScale(kButtonSquash); }

    Callback<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Raises onValueChanged when the value changes (a group may refuse to switch off).
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void Flip() { isOn(!isOn_); }

    ToggleGroup* group() const { return group_.get(); }
    void group(ToggleGroup* value);

    void OnPointerClick(PointerData& pointer) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    /// Changes the value without asking the group.
    void Apply(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Object> graphic_;
    Ref<Object> offGraphic_;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void allowSwitchOff(bool value) { allowSwitchOff_ = value; }

    /// The toggles of the group that are on (at most one).
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// Every toggle off, whether or not the group allows it.
    void SetAllTogglesOff(bool notify = true);

protected:
    void OnStarted() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other toggle off, raising their events, before `on` turns on.
    void NotifyOn(Toggle& on, bool notify);
    std::vector<Toggle*> Members() const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace tartlet
