/*
 * Resolves a goal's picture in order: holiday name, asset table entry, piece sprite for a colour
 * goal, then icon by name.
 */
#include "board/hud/GoalSprite.h"

#include "core/pool/Assets.h"
#include "meta/feast/FeastController.h"

#include <string>

namespace {
constexpr std::string_view kColourGoal = "t_matchElem";
}

tartlet::SpriteRef GoalSprite(const Assets* assets, std::string_view statName) {
    // A holiday may dress a goal differently (the brick is a pumpkin at Halloween).
    statName = tartlet::FeastController::GoalSprite(statName);
    if (assets) {
        if (tartlet::SpriteRef sprite = assets->GetSprite(statName)) return sprite;
    }
    // Exactly one more character is required: "t_matchElem3" gives piece_3, while a bare
    // "t_matchElem" falls through to the goals folder.
    if (statName.starts_with(kColourGoal) && statName.size() == kColourGoal.size() + 1) {
        return tartlet::SpriteRef::Named("board/pieces/piece_" + std::string(statName.substr(kColourGoal.size())));
    }
    return tartlet::SpriteRef::Named("board/goals/" + std::string(statName));
}
