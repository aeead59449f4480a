#pragma once
// One cell of the board model: the piece type on it, its layers, whether an action is busy with
// it, the direction its pieces fall and whether new pieces enter the board here. Match3::Field
// holds rows * cols of them; everything else reads and changes them through the field.

#include "match3/Match3Types.h"
#include "match3/model/Index.h"

namespace Match3 {

struct Cell {
    Index index;          // its own address, set once by Field::Init
    int type = -1;        // piece type of the piece on it; -1 = no piece
    bool isLock = false;  // busy: an action moves, gathers or removes its piece; the rules skip it
    CellFlag flag = CellFlag::None;
    Wind windType = Wind::WindDown;
    bool isEnterPoint = false;

    /// Every given layer is set.
    bool Has(CellFlag layers) const { return (flag & layers) == layers; }
    /// Any of the given layers is set.
    bool HasAny(CellFlag layers) const { return Any(flag & layers); }
};

}  // namespace Match3
