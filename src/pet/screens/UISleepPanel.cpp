/*
 * Switches the sleep screen between day and night with timed routines. isSleep holds the settled
 * state, which the routines change after their wait, while transition_ makes both click handlers
 * ignore taps until then. Night and Sun apply their look at once, so OnShow can restore either
 * state without a transition.
 */
#include "pet/screens/UISleepPanel.h"

#include "engine/data/Readers.h"

#include "engine/anim/Animator.h"
#include "pet/screens/LambStart.h"

namespace tartlet {

void UISleepPanel::Describe(Schema<UISleepPanel>& schema) {
    DescribeBase(schema);
    schema.Field("ossikAnimator", &UISleepPanel::ossikAnimator);
    schema.Field("sun", &UISleepPanel::sun);
    schema.Field("night", &UISleepPanel::night);
    schema.Field("shadow", &UISleepPanel::shadow);
    schema.Field("btnSleep", &UISleepPanel::btnSleep);
    schema.Operation("Night", &UISleepPanel::Night);
    schema.Operation("Sun", &UISleepPanel::Sun);
    schema.Operation("ClickClose", &UISleepPanel::ClickClose);
    schema.Operation("ClickSwitch", &UISleepPanel::ClickSwitch);
}

void UISleepPanel::OnShow() {
    if (isSleep) {
        Night();
    } else {
        if (btnSleep) btnSleep->SetActive(true);
        Sun();
    }
}

void UISleepPanel::OnDisabled() {
    // A transition cut short by closing ends where it was heading.
    transition_ = false;
}

void UISleepPanel::Night() {
    if (sun) sun->SetActive(false);
    if (night) night->SetActive(true);
    if (shadow) shadow->SetActive(true);
    if (ossikAnimator) ossikAnimator->Play("SleepProcess");
    if (LambStart::inst) LambStart::inst->StartSleep();
}

void UISleepPanel::Sun() {
    if (sun) sun->SetActive(true);
    if (night) night->SetActive(false);
    if (shadow) shadow->SetActive(false);
}

void UISleepPanel::ClickClose() {
    if (isSleep) {
        if (!transition_) StartRoutine(CloseAsleep());
    } else if (!transition_) {
        Hide();
    }
}

void UISleepPanel::ClickSwitch() {
    if (transition_) return;
    StartRoutine(isSleep ? WakeUp() : FallAsleep());
}

Routine UISleepPanel::FallAsleep() {
    transition_ = true;
    if (ossikAnimator) ossikAnimator->Play("InSleep");
    co_await Seconds(kTransitionSeconds);
    // Set only after the wait: a close tapped while the pet is falling asleep finds isSleep false
    // and transition_ true, and is ignored.
    isSleep = true;
    transition_ = false;
    Night();
}

Routine UISleepPanel::WakeUp() {
    transition_ = true;
    // Called before the wait, so what Night started does not run on through the waking animation.
    if (LambStart::inst) LambStart::inst->StopSleep();
    if (ossikAnimator) ossikAnimator->Play("OutSleep");
    co_await Seconds(kTransitionSeconds);
    isSleep = false;
    transition_ = false;
    Sun();
}

Routine UISleepPanel::CloseAsleep() {
    co_await WakeUp();
    // WakeUp has just cleared the flag; setting it again keeps both click handlers inert during
    // the closing delay. With the 1.5 s of waking, the panel hides about 2 s after the tap.
    transition_ = true;
    co_await Seconds(kCloseDelay);
    transition_ = false;
    Hide();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UISleepPanel, "UISleepPanel")
