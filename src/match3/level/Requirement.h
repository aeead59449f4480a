#pragma once
// One goal of a running level: a statistic ("t_matchElem3", "t_steps", "t_score") and a target.
// Init binds it to its statistic; every change of that statistic sets `val` (clamped to the
// target) and raises OnChange; the first time the value reaches the target it marks itself
// complete, lets go of the statistic and raises OnComplete. The goals bar, the moves counter and
// the score bar's stars hold requirements by shared pointer, so an item never outlives its goal.

#include "engine/core/Event.h"

#include <string>

class Requirement {
public:
    enum class Type { LargerEqually };

    Requirement() = default;
    Requirement(std::string stat, float need) : statName(std::move(stat)), needVal(need) {}
    Requirement(const Requirement&) = delete;
    ~Requirement() { Release(); }

    /// Registers on the statistic and takes its current value, silently.
    void Init();
    /// Stops listening to the statistic; harmless twice.
    void Release();
    /// What is still to do: the target less the value.
    float leftVal() const { return needVal - val; }
    /// Folds a new value of the statistic in: the value, OnChange, and OnComplete once.
    void OnStatChanged(float value);

    Type type = Type::LargerEqually;
    std::string statName;
    float needVal = 0;
    float val = 0;
    bool isComplete = false;
    tartlet::Event<Requirement*> OnChange;
    tartlet::Event<Requirement*> OnComplete;

private:
    tartlet::ListenerId listener_ = 0;
};
