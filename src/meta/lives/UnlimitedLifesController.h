#pragma once
// Unlimited lives: a window of time, kept by the save as the text-store key "unlimDate", in which
// the player can play without lives and a move takes none. The knitting track opens or extends it
// with AddUnlimitedTime; the save (canPlay), the rules and the lives displays ask IsUnlimited.

class UnlimitedLifesController {
public:
    /// The window's end lies after the local now.
    static bool IsUnlimited();
    /// Extends a running window by `minutes`, else opens one from now. The end is written with the
    /// next save (this does not mark the save dirty).
    static void AddUnlimitedTime(int minutes);
};
