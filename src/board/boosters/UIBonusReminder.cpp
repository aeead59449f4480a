/*
 * Counts down on the frames where ShouldRemind holds and then starts a routine that plays a random
 * clip on the main panel's animator. waitTime is both the setting and the running counter, so
 * OnStarted saves the setting in tempWaitTime for each restart. Once started, the routine no
 * longer asks ShouldRemind, so arming a booster does not cut a clip short.
 */
#include "board/boosters/UIBonusReminder.h"

#include "board/boosters/UIBonus.h"
#include "board/ui/GameUI.h"
#include "core/panels/UIBasePanel.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/ui/Toggle.h"
#include "match3/level/Level.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kReminders = {"ResizeBroomBonus", "ResizeCrossBonus", "ResizeDelBonus"};

}  // namespace

void UIBonusReminder::Describe(tartlet::Schema<UIBonusReminder>& schema) {
    schema.Field("resizeOn", &UIBonusReminder::resizeOn);
    schema.Field("countResize", &UIBonusReminder::countResize);
    schema.Field("waitTime", &UIBonusReminder::waitTime);
    schema.Field("animator", &UIBonusReminder::animator);
    schema.Field("bonuses", &UIBonusReminder::bonuses);
    schema.Field("blinker", &UIBonusReminder::blinker);
}
TARTLET_COMPONENT(UIBonusReminder)

void UIBonusReminder::OnStarted() {
    // Unset in the template: the header's main panel plays the reminders.
    if (!animator && GameUI::current && GameUI::current->MainPanel) {
        animator = GameUI::current->MainPanel->object().GetComponent<tartlet::Animator>();
    }
    tempWaitTime = waitTime;
}

void UIBonusReminder::OnFrame() {
    Analyze(engine().time().deltaTime);
}

bool UIBonusReminder::ShouldRemind() const {
    if (!animator || !resizeOn) return false;
    for (const auto& bonus : bonuses) {
        if (bonus && bonus->toggle && bonus->toggle->isOn()) return false;  // a booster is armed
    }
    const Level* level = Level::current.get();
    return level && !level->isCompleteAllReq() && level->leftSteps() <= kFewMoves;
}

void UIBonusReminder::Analyze(float dt) {
    if (!ShouldRemind()) return;
    if (!textChanged) {
        if (blinker) blinker->SendMessage("BeginBlinking");
        textChanged = true;
    }
    // With waitTime 3 and frames of 0.5 s, six frames bring it to 0 and the seventh starts the
    // clip.
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    StartReminder();
    waitTime = tempWaitTime;
}

void UIBonusReminder::StartReminder() {
    // The index must be 0, 1 or 2; the bound repeats the size of kReminders, so change both
    // together.
    const char* name = kReminders[static_cast<std::size_t>(engine().random().Range(0, 3))];
    if (animator->HasState(name)) StartRoutine(Resize(countResize, name));  // a missing clip: skipped
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// to the temporary string would dangle.
tartlet::Routine UIBonusReminder::Resize(int count, std::string name) {
    // The animator is tested again each round, since it may be destroyed during the wait.
    for (; count > 0 && animator; --count) {
        const bool wasEnabled = animator->enabled();
        animator->enabled(true);
        animator->Play(name);
        co_await tartlet::Seconds(animator->currentState().length);
        // Given back as it was: left off, the panel's hide would never complete.
        if (animator) animator->enabled(wasEnabled);
    }
}
