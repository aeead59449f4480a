#pragma once
// The level's step script: after given moves two cells exchange places with everything on them,
// or a hidden cell comes onto the board. Each entry runs once, the first time the board rests
// after its move; two moves before one rest advance the script once.
//
// The board view adds it to the board object while it builds a level that has steps, and calls
// Init with them. When created it becomes `inst`, arms itself on the rules engine's move event and
// runs from its board-rest receiver (the first in rank). The airplanes skip the cells still in
// HiddenItrs.

#include "engine/core/Component.h"
#include "match3/levels/LevelManager.h"

#include <glm/vec3.hpp>

#include <vector>

class GameField;

namespace Match3 {

class SwapCellLogic : public tartlet::Component {
public:
    static tartlet::Ref<SwapCellLogic> inst;
    static void Describe(tartlet::Schema<SwapCellLogic>& schema);

    /// Seconds of an exchange; the cells stay busy 0.05 s less.
    static constexpr float kExchangeTime = 0.5f;

    /// Copies the level's steps; every cell they reveal is listed in HiddenItrs.
    void Init(const std::vector<LevelManager::StepData>& steps);
    /// The script starts again from move 1.
    void Clear() { count = 1; }
    /// Each object glides (board-local) to the point in `seconds`.
    static void MoveToObjects(const std::vector<tartlet::Object*>& objects, glm::vec3 point, float seconds);
    /// The board-rest receiver: the entries of the move just made.
    void OnCompleteAllAction();

    std::vector<int> HiddenItrs;  // cells to be revealed that are still hidden
    int count = 1;                // the move whose entries run next

protected:
    void OnCreated() override;

private:
    void Exchange(const LevelManager::StepData& step);
    void Reveal(int itr, std::vector<int>& revealed);
    void FollowCovers(int itr1, int itr2);

    tartlet::Ref<GameField> gf;
    std::vector<LevelManager::StepData> _listSteps;
    bool _isStep = false;
};

}  // namespace Match3
