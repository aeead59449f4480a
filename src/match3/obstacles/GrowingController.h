#pragma once
// The growing obstacle's tile (the GrowingByBomb layer): it yields only to bonus hits, and once its
// hit points are gone it spreads its colour (SpawnType) to SpreadCount random pieces through a
// Match3::ApplyGrowingAction. `captured` makes the spread start once, however many hits follow.
// GameField::DamageGrowing hits it.

#include "engine/core/Component.h"

class GrowingController : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<GrowingController>& schema);

    /// The child at position k (1-based) shows exactly when k = curHP; at 0 the first one shows.
    void RefreshGr();
    void Reset();
    void Damage();
    bool isDeath() const { return _curHP <= 0; }

    int curHP() const { return _curHP; }
    void curHP(int value) { _curHP = value; }

    int SpawnType = 3;  // the colour it spreads
    int maxHP = 1;      // bonus hits it takes
    int SpreadCount = 3;
    tartlet::Ref<tartlet::Object> gr;
    bool captured = false;

protected:
    void OnCreated() override { _curHP = maxHP; }

private:
    int _curHP = 1;
};
