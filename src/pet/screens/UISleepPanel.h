#pragma once
// The sleep screen, the map's `sleepPanel`. By day the pet sits awake by a sleep button; the
// switch puts it to bed (1.5 s), the room darkens and sheep and wolves come by (LambStart):
// tapping a sheep helps it sleep, a wolf disturbs it. The switch again, or a sheep tapped by a
// rested pet, wakes it (1.5 s); closing while it sleeps wakes it first and closes 0.5 s later.
// Taps on the switch during a transition are ignored.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class Animator;

class UISleepPanel : public UIBasePanel {
public:
    static void Describe(Schema<UISleepPanel>& schema);

    static constexpr float kTransitionSeconds = 1.5f;
    static constexpr float kCloseDelay = 0.5f;

    void Night();
    void Sun();
    void ClickClose();
    /// Day to night, or night to day.
    void ClickSwitch();

    bool inTransition() const { return transition_; }

    Ref<Animator> ossikAnimator;
    Ref<Object> sun, night, shadow, btnSleep;
    bool isSleep = false;

protected:
    void OnShow() override;
    void OnDisabled() override;

private:
    Routine FallAsleep();
    Routine WakeUp();
    Routine CloseAsleep();

    bool transition_ = false;
};

}  // namespace tartlet
