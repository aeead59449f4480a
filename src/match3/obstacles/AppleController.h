#pragma once
// The apple box: a 2 x 2 block with the Apple layer on all four cells and AppleBox on the first
// (the anchor, smallest i and j). Its tile's first child holds one picture per apple; every hit on
// the box or beside it takes one apple (GameField::DamageAppleBox), and when the last goes the box
// and its four Apple layers go. The level build lists the box's cells in `itrApples`.

#include "engine/core/Component.h"

#include <vector>

class AppleController : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<AppleController>& schema);

    void AddTileApple(int itr) { itrApples.push_back(itr); }
    const std::vector<int>& GetItrApples() const { return itrApples; }
    void GetTileApples() {}
    /// One apple fewer; the hidden apple's world point becomes the effects' apple destroy point.
    void Damage();
    bool isDeath() const { return _curHP <= 0; }
    /// The apple at position k (1-based) shows while curHP >= k.
    void RefreshGr();
    void Reset();

    int curHP() const { return _curHP; }
    void curHP(int value) { _curHP = value; }

    int maxHP = 9;
    tartlet::Ref<tartlet::Object> box;  // the first child of the tile, taken at creation
    std::vector<int> itrApples;

protected:
    // Whole when created and when the pool hands it out again ("Reset"); not again when it first
    // starts, which would undo a hit taken in the frame the box was laid.
    void OnCreated() override;

private:
    int _curHP = 1;
};
