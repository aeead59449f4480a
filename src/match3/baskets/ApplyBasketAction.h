#pragma once
// The basket run: a basket picture moves along the drawn path, 0.2 s a cell, collecting every
// piece on it as a bonus hit; a path longer than four cells leaves a Super bonus piece at its end.
// The cell-damage rules queue it when the selected basket's layer goes (GameField::OnDestroyTile);
// the run's routine lives on the rules engine and marks the action complete at its end, 0.7 s
// after the last cell.

#include "engine/render/Sprites.h"
#include "match3/actions/JewelAction.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace tartlet {
class Object;
}

namespace Match3 {

class Match3Logic;

class ApplyBasketAction : public BonusAction {
public:
    static constexpr float kStepSeconds = 0.2f;  // a cell of the path
    static constexpr float kEndWait = 0.6f;      // after the last cell
    static constexpr float kFinalWait = 0.1f;    // after the basket's effect
    static constexpr int kSuperPath = 4;         // a path longer than this makes a Super

    using BonusAction::BonusAction;
    /// Queues a run of BasketData's path on the engine and starts its routine there.
    static void Start(Match3Logic& logic);
    /// The flight of a collected piece into the basket.
    static void MovePart(std::string_view templateName, const tartlet::SpriteRef& sprite, glm::vec3 startPos,
                         tartlet::Object& followObject, float timeFx);
};

}  // namespace Match3
