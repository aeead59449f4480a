#pragma once
// One bee of the board: a pooled object from the template "Bee" (its child "core" plays "fly" and
// "idle") that sits on a cell of a possible move. The bee controller moves it; the cell it sits
// on carries the Bee layer in the board model from the moment the bee sets off, so only the
// picture travels.

#include "engine/core/Component.h"

class Bee : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<Bee>& schema);

    /// The cell the bee sits on or flies to; -1 while it sits on none.
    int itr = -1;
    /// The pool's per-use reset: a reused bee sits on no cell.
    void Reset() { itr = -1; }
};
