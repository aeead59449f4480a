#pragma once
// The punching bag game: after the countdown, targets (Hit) pop up at random places on the bag,
// one every `_speed` seconds (1 s, 0.005 s sooner with every hit, down to just under 0.4 s), each
// with a cooldown of 1 to 3 s. Tapping one punches the bag and counts; one that runs out restarts
// the game (the count returns to 0 with its first new target). The bag's area keeps its first
// child (part of the bag) when the targets are cleared. Switching the game off stops it.
// The bag itself may hang in the world outside the game's object: the game shows it on start and
// hides it when switched off. UITrainingPanel starts it by GameStart.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Animator;
class Text;
class TimeToStartGame;

class PanchingController : public Component {
public:
    static void Describe(Schema<PanchingController>& schema);

    static constexpr float kStartInterval = 1.0f;  // seconds between targets
    static constexpr float kIntervalStep = 0.005f;
    static constexpr float kFastestInterval = 0.4f;
    static constexpr float kMinLife = 1, kMaxLife = 3;  // seconds a target waits

    void GameStart();
    void StopGame();
    void AddCount();
    void HitToBag();
    /// Removes every child of the bag's area but the first.
    void DestroyChildPanchingBag();

    int count() const { return count_; }
    void count(int value);
    float interval() const { return _speed; }

    Ref<Object> panchingBag;
    Ref<Animator> animator, punchingBag;
    Ref<TimeToStartGame> timeToStartGame;
    Ref<Text> countText;
    std::string hit;  // the target's template
    int timerToGame = 3;

protected:
    void OnDisabled() override;

private:
    Routine RandomInstance();
    Routine TimeToGame();
    void Spawn();

    float _speed = kStartInterval;
    int count_ = 0;
};

}  // namespace tartlet
