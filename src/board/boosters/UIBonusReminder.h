#pragma once
// The reminder of the level HUD: when few moves are left and no booster is armed, the move counter
// starts blinking for good and, every `waitTime` seconds of such play, the main panel plays one of
// its booster reminder clips (the broom's, the cross's or the spoon's) `countResize` times.
// The countdown advances only on frames where the conditions hold, so arming a booster pauses it.
// The main panel's animator plays the clip and is given back as it was, so that the panel's own
// show and hide (the settings open from it) still complete.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {
class Animator;
}

class UIBonus;

class UIBonusReminder : public tartlet::Component {
public:
    /// Moves left at which the reminding begins.
    static constexpr int kFewMoves = 5;

    static void Describe(tartlet::Schema<UIBonusReminder>& schema);

    void Analyze(float dt);

    bool resizeOn = true;
    bool textChanged = false;
    int countResize = 1;
    float waitTime = 3;
    /// The main panel's animator.
    tartlet::Ref<tartlet::Animator> animator;
    std::vector<tartlet::Ref<UIBonus>> bonuses;
    /// The move counter's blinker: it hears the message "BeginBlinking".
    tartlet::Ref<tartlet::Object> blinker;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    bool ShouldRemind() const;
    void StartReminder();
    tartlet::Routine Resize(int count, std::string name);

    float tempWaitTime = 0;
};
