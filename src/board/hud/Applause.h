#pragma once
// The level screen's rewards for play:
// - Applause counts the matches of a move (cascades included) for the rules engine and, when the
//   board comes to rest after three or more, shows an applause word: 3 matches word 0, 4 word 1,
//   and so on, the last word for every larger count; none when the move met every goal.
// - UIApplausePanel shows one word for 1.2 s; a second word within that time replaces it.
// - UICharAnims, the hero beside the board, idles every 5 to 10 s and cheers on matches, at most
//   once per `delayCompleteFunny`.
// - UICharEnemyAnims, the opponent of a battle level, is hit by every goal advance, loses health
//   as the goals fill and is defeated when they are all met.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace tartlet {
class Animator;
class Slider;
class Text;
}  // namespace tartlet

class Level;
class Requirement;

class Applause : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<Applause>& schema);

    static inline tartlet::Ref<Applause> inst;

    void Matched() { ++_applauseCount; }
    /// The board came to rest.
    void FieldStopped();
    int applauseCount() const { return _applauseCount; }

    int CountToApplause = 3;

protected:
    void OnCreated() override { inst = this; }
    void OnStarted() override;

private:
    int _applauseCount = 0;
};

class UIApplausePanel : public tartlet::Component {
public:
    static constexpr float kShowTime = 1.2f;

    static void Describe(tartlet::Schema<UIApplausePanel>& schema);

    void PlayEffect(int id);

    tartlet::Ref<tartlet::Text> Label;
    std::vector<std::string> Words;
    tartlet::Ref<tartlet::Animator> Anim;

private:
    tartlet::Routine Showing();

    tartlet::RoutineHandle _runningRoutine{};
    bool running_ = false;
};

class UICharAnims : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UICharAnims>& schema);

    void PlayIdle();
    void OnCompleteFunny() { isFunny = false; }
    void OnMatchElems(float value);

    tartlet::Ref<tartlet::Animator> animator;
    float delayCompleteFunny = 2;
    bool isFunny = false;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ScheduleIdle();
    tartlet::ListenerId listener_ = 0;
};

class UICharEnemyAnims : public tartlet::Component {
public:
    static constexpr float kHitDelay = 0.5f;

    static void Describe(tartlet::Schema<UICharEnemyAnims>& schema);

    void OnMatchElems(Requirement& req);
    void OnDamage();
    void OnKill();

    tartlet::Ref<tartlet::Animator> animator;
    tartlet::Ref<tartlet::Animator> hartAnimator;
    tartlet::Ref<tartlet::Slider> hpSlider;
    tartlet::Ref<Level> level;
    /// Shown only on battle levels: the level screen carries the opponent on every level.
    bool battleOnly = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};
