#pragma once
// The hit points of a multi-hit layer tile (Pizza, MoreStep). The tile object's `gr` holds one
// child picture per hit-point stage; each hit takes one point and shows the stage left. The cell
// damage rules (GameField::DamageTile) hit it and remove the layer once it is dead. The pool's
// "Reset" makes a reused tile whole again.

#include "engine/core/Component.h"

namespace Match3 {

class Tile : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<Tile>& schema);

    void Damage();
    bool isDeath() const { return _curHP <= 0; }
    /// Shows the stage pictures: with swapGr only the child at position curHP (1-based), else
    /// every child up to it.
    void RefreshGr();
    /// Whole again: curHP = maxHP.
    void Reset();

    int curHP() const { return _curHP; }
    void curHP(int value) {
        _curHP = value;
        RefreshGr();
    }

    int maxHP = 1;
    tartlet::Ref<tartlet::Object> gr;  // parent of the stage pictures; none shows nothing
    bool swapGr = true;

protected:
    void OnCreated() override { Reset(); }

private:
    int _curHP = 1;
};

}  // namespace Match3
