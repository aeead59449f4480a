/*
 * Keeps a hit-point count and redraws the stage pictures whenever it changes.
 */
#include "match3/obstacles/Tile.h"

#include "engine/data/Readers.h"

namespace Match3 {

void Tile::Describe(tartlet::Schema<Tile>& schema) {
    schema.Field("maxHP", &Tile::maxHP);
    schema.Field("gr", &Tile::gr);
    schema.Field("swapGr", &Tile::swapGr);
    schema.Operation("Reset", &Tile::Reset);
    schema.Operation("Damage", &Tile::Damage);
}

void Tile::Damage() {
    --_curHP;
    RefreshGr();
}

void Tile::RefreshGr() {
    if (!gr) return;
    int position = 1;
    for (const auto& child : gr->children()) {
        // With three children and _curHP 2, swapGr shows the second alone, otherwise the first two
        // show; at 0 or below none does.
        child->SetActive(swapGr ? position == _curHP : position <= _curHP);
        ++position;
    }
}

void Tile::Reset() {
    _curHP = maxHP;
    RefreshGr();
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::Tile, "Tile")
