// The marks that only the level editor shows on the board: a marker on every cell whose pieces
// fall another way than down, and gift and syrup tiles that let the painted piece show through.
#include "board/GameField.h"

#include "engine/world/SpriteRenderer.h"
#include "match3/Match3Types.h"
#include "match3/model/Field.h"
#include "tools/editor/EditorField.h"

#include <cstdint>

namespace {

/// How much of a covering tile the editor shows: enough to see what it covers.
constexpr std::uint8_t kSeeThroughAlpha = 89;  // 0.35 of 255

/// The marker templates by wind; down has none.
std::string_view WindMarker(int windType) {
    switch (static_cast<Match3::Wind>(windType)) {
    case Match3::Wind::WindUp: return "WindUp";
    case Match3::Wind::WindRight: return "WindRight";
    case Match3::Wind::WindLeft: return "WindLeft";
    default: return {};
    }
}

}  // namespace

bool GameField::isEdit() const {
    return object().GetComponent<EditorField>() != nullptr;
}

void GameField::AddWind(Index index, int windType) {
    if (!field || !field->IsValidIndex(index)) return;
    const int itr = field->IndexToItr(index);
    RemoveWind(itr);
    const std::string_view name = WindMarker(windType);
    if (name.empty()) return;
    if (tartlet::Object* marker = TakeAt(name, index)) _windMarkers[itr] = marker;
}

void GameField::RemoveWindMarkers() {
    for (auto& [itr, marker] : _windMarkers) {
        if (marker) GiveBack(marker.get());
    }
    _windMarkers.clear();
}

void GameField::RemoveWind(int itr) {
    auto found = _windMarkers.find(itr);
    if (found == _windMarkers.end()) return;
    if (found->second) GiveBack(found->second.get());
    _windMarkers.erase(found);
}

void GameField::EditSetGift(tartlet::Object& tile) {
    auto* sprite = tile.GetComponentInChildren<tartlet::SpriteRenderer>(true);
    if (!sprite) return;
    tartlet::Colour colour = sprite->colour();
    colour.a = kSeeThroughAlpha;
    sprite->colour(colour);
}
