#pragma once
// The level in play: its goals, its budget of moves or seconds, and the statistics it follows.
// While its component is enabled it is Level::current.
//
// TODO(level): only what the cell-damage rules call is declared here (extra moves from a broken
// MoreStep tile, and whether every goal is complete); the level's own implementation replaces this
// header.

#include "engine/core/Component.h"

class Level : public tartlet::Component {
public:
    static inline tartlet::Ref<Level> current;

    /// Raises the budget by `count` moves. TODO(level).
    void AddSteps(int count) { (void)count; }
    /// Every goal is complete. TODO(level): false until the goals exist.
    bool isCompleteAllReq() const { return false; }
};
