#pragma once
// The spread of a destroyed growing obstacle: it waits a second with a waiting effect over its
// cell, then sends its colour to up to SpreadCount random pieces (each a flight of 0.9 s), which
// turn into that colour with a pop of 0.3 s and are match-tested. 2.2 s in all, while which the
// board is busy. GameField::OnDestroyTile queues it when the GrowingByBomb layer goes; its routine
// lives on the rules engine.

#include "engine/render/Sprites.h"
#include "match3/actions/JewelAction.h"

#include <glm/vec3.hpp>

#include <string_view>

class GrowingController;
namespace tartlet {
class Object;
}

namespace Match3 {

class Match3Logic;

class ApplyGrowingAction : public BonusAction {
public:
    static constexpr float kWaitSeconds = 1.0f;
    static constexpr float kFlightSeconds = 0.9f;
    static constexpr float kPopSeconds = 0.3f;

    using BonusAction::BonusAction;
    /// Queues the spread from the cell and starts its routine on the engine.
    static void Start(Match3Logic& logic, int itrFrom, GrowingController& tile);
    /// A copy of the template flies from start to end along an arc of 0.9 s, then goes.
    static void MovePart(std::string_view templateName, const tartlet::SpriteRef& sprite, glm::vec3 startPos,
                         glm::vec3 endPos, float timeFx);
};

}  // namespace Match3
