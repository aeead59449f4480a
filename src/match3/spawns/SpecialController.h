#pragma once
// Special pieces: plain pieces marked `isSpecial` (with the "special" marker), counted by the goal
// "t_special" when matched. The level presets some by cell; after that every `chance`-th new plain
// piece becomes special until the level's quota is reached. A special piece that leaves the board
// without being matched (swallowed by syrup, replaced) goes back to the quota (ReturnSpecial).
// A component on the board object: it hears "OnNewJewel" from the board view and "Reset".

#include "engine/core/Component.h"

#include <string_view>

class GameField;
class Jewel;

namespace Match3 {

class SpecialController : public tartlet::Component {
public:
    static constexpr std::string_view kGoal = "t_special";
    static constexpr std::string_view kMarkerAsset = "special";

    static void Describe(tartlet::Schema<SpecialController>& schema);
    /// The controller on the board object, or none.
    static SpecialController* Find(GameField& gf);

    /// Marks the preset cells (`indexes`: cell numbers joined by single spaces) and takes the quota
    /// left of the goal's count `need`.
    void Init(GameField& gf, int need, int chance, std::string_view indexes);
    /// Marks the cell's piece special, unless it is already.
    void SetSpecial(int itr);
    /// Every `chance`-th new plain piece becomes special while the quota lasts.
    void OnNewJewel(Jewel* piece);
    /// The message "OnNewJewel" of the board view, with the piece's object.
    void OnNewJewelObject(tartlet::Ref<tartlet::Object> pieceObject);
    /// A special piece left the board unmatched: the quota gets it back.
    void ReturnSpecial() { ++numSpawnSpecial; }
    void Reset() { nextNewSpecial = 0; }

    int numSpawnSpecial = 0;
    int chance = 5;
    int nextNewSpecial = 0;

private:
    void Mark(Jewel& piece);

    GameField* gf = nullptr;
};

}  // namespace Match3
