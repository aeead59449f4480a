#pragma once
// Unlimited lives: a window of time, kept by the save as the text-store key "unlimDate", in which
// the player can play without lives and a move takes none. The shop and rewards that open the
// window come with the meta-game.

class UnlimitedLifesController {
public:
    /// The window's end lies after the local now.
    static bool IsUnlimited();
};
