/*
 * Keeps the growing obstacle's hit points and shows the child picture that matches them; taking
 * the layer off the board is left to GameField.
 */
#include "match3/obstacles/GrowingController.h"

#include "engine/data/Readers.h"

#include <algorithm>

void GrowingController::Describe(tartlet::Schema<GrowingController>& schema) {
    schema.Field("SpawnType", &GrowingController::SpawnType);
    schema.Field("maxHP", &GrowingController::maxHP);
    schema.Field("SpreadCount", &GrowingController::SpreadCount);
    schema.Field("gr", &GrowingController::gr);
    schema.Operation("Reset", &GrowingController::Reset);
}
TARTLET_COMPONENT(GrowingController)

void GrowingController::RefreshGr() {
    if (!gr) return;
    // With three children, 2 points show the second; more points than children would show none.
    const int shown = std::max(_curHP, 1);
    int position = 1;
    for (const auto& child : gr->children()) child->SetActive(position++ == shown);
}

void GrowingController::Reset() {
    // A pooled tile comes back whole and may spread again.
    _curHP = maxHP;
    // Cleared along with the refill, or DamageGrowing would never remove the reused tile.
    captured = false;
    RefreshGr();
}

void GrowingController::Damage() {
    _curHP = std::max(_curHP - 1, 0);
    RefreshGr();
}
