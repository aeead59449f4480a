#pragma once
// One goal of the running level: a named statistic of the statistics registry compared with a
// target. Every change of the statistic updates the goal's value (clamped to 0 .. target) and
// raises OnChange; the first change at which the comparison holds completes the goal, raises
// OnComplete once and stops following the statistic. Level makes one for the budget of moves or
// seconds and one for every goal of the level's list; the goal widgets read them.

#include "engine/core/Event.h"

#include <string>

class Requirement {
public:
    /// How the statistic is compared with the target. Level goals use LargerEqually.
    enum class Type : int { LargerEqually, LessEqually, Equally, Larger, Less };

    Requirement() = default;
    Requirement(std::string statName, float needVal);
    Requirement(const Requirement&) = delete;
    Requirement& operator=(const Requirement&) = delete;
    ~Requirement() { Release(); }

    /// Follows the statistic; a statistic the registry does not know is not followed. `owner`
    /// ends the following with it.
    void Init(const tartlet::Handled* owner = nullptr);
    void Release();
    /// Re-arms with a new target; the value goes to 0 when `resetCur`. It does not compare again:
    /// the next change of the statistic does.
    void Reset(float needValue, bool resetCur);
    void SendChange() { OnChange(*this); }
    bool CheckComplete(float value) const;
    /// The statistic changed to `value`.
    void OnStatChanged(float value);

    float val() const { return val_; }
    bool isComplete() const { return isComplete_; }
    float leftVal() const { return needVal - val_; }
    float percent() const { return needVal != 0 ? val_ / needVal : 0.0f; }
    bool following() const { return listener_ != 0; }

    Type type = Type::LargerEqually;
    float needVal = 0;
    std::string statName;

    tartlet::Event<Requirement&> OnChange;
    tartlet::Event<Requirement&> OnComplete;

private:
    float val_ = 0;
    bool isComplete_ = false;
    tartlet::ListenerId listener_ = 0;
    const tartlet::Handled* owner_ = nullptr;
};
