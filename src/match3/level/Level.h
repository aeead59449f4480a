#pragma once
// The running level's session, as the level screen reads it: the moves-or-time requirement, the
// goals in the level's order, and the queries the HUD and the panels ask (all goals met, moves
// used up, how far along). While it is enabled it is published as `current`. StartLevel is called
// once per scene by the start panel's play: it resets the level's statistics, activates the board
// object (whose first start builds the selected level) and makes the requirements.
//
// This is the least the level screen needs of the rules' level session; the rules own the rest
// (the first move's life, the end sequence, "EndGame" and "ResumeGame").

#include "engine/core/Component.h"

#include <memory>
#include <vector>

class Requirement;

class Level : public tartlet::Component {
public:
    using RequirementPtr = std::shared_ptr<Requirement>;

    Level();
    ~Level() override;
    static void Describe(tartlet::Schema<Level>& schema);

    static inline tartlet::Ref<Level> current;

    /// Statistics reset, the board activated, the requirements built, the attempt recorded.
    void StartLevel();
    bool isCompleteAllReq() const;
    bool isOutSteps() const;
    bool isTimeMainReq() const;
    float leftSteps() const;
    /// The goals' values over their targets, summed; 1 with no goals.
    float percentComplete() const;
    std::vector<RequirementPtr> GetReqs() const { return requirements; }
    /// Time scale 0 or 1, and "Pause" with the flag to the rules engine.
    void Pause(bool pause);
    void AddSteps(int steps);
    /// Spends `price` coins for `stepsAddOfBuy` moves; false, and nothing spent, when short.
    bool TryAddSteps(int price);
    bool started() const { return started_; }

    /// The board object, inactive until the level starts.
    tartlet::Ref<tartlet::Object> gameField;
    RequirementPtr mainReq;
    std::vector<RequirementPtr> requirements;
    bool isBattle = false;
    int stepsAddOfBuy = 5;
    int addStepsCount = 0;
    int coins_spent = 0;
    int curr1_received = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BuildRequirements();
    bool started_ = false;
};
