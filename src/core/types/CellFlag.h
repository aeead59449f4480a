#pragma once
// The layers of one board cell, one bit each, as the board model, the level file and the
// statistics share them. The app core counts removed layers (GameStatistic::DestroyTile), so the
// set is declared here, before the rules that own the board. The level file writes a cell's set
// as a signed 64-bit decimal number; a layer's tile on the board is named like the layer.

#include <cstdint>

namespace Match3 {

enum class CellFlag : std::uint64_t {
    None = 0,
    Blank = 1ull << 0,
    Lock = 1ull << 1,
    Backing = 1ull << 2,
    Brick = 1ull << 3,
    Bee = 1ull << 4,
    Brick2 = 1ull << 5,
    Lock2 = 1ull << 6,
    Backing2 = 1ull << 7,
    Backing3 = 1ull << 8,
    Nut = 1ull << 9,
    Gift = 1ull << 10,
    Gift2 = 1ull << 11,
    Empty = 1ull << 12,
    Freeze = 1ull << 13,
    Stone = 1ull << 14,
    MoreStep = 1ull << 15,
    Pizza = 1ull << 16,
    Syrup = 1ull << 17,
    Hidden = 1ull << 18,
    Brick3 = 1ull << 19,
    NotDown = 1ull << 20,
    NotFill = 1ull << 21,
    GrowingByBomb = 1ull << 22,
    Apple = 1ull << 23,
    AppleBox = 1ull << 24,
    DestroyingByBomb = 1ull << 25,
    Basket = 1ull << 26,
    Portal = 1ull << 27,
    WallUp = 1ull << 28,
    WallLeft = 1ull << 29,
    TruePortalEnter = 1ull << 30,
    TruePortalExit = 1ull << 31,
    Honey = 1ull << 32,
    Jelly = 1ull << 33,
    Jelly2 = 1ull << 34,
    Jelly3 = 1ull << 35,
    Cherry = 1ull << 36,
    Toster = 1ull << 37,
    Factory = 1ull << 38,
    Cats = 1ull << 39,
    Cats2 = 1ull << 40,
    Cats3 = 1ull << 41,
};

constexpr CellFlag operator|(CellFlag a, CellFlag b) {
    return static_cast<CellFlag>(static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b));
}
constexpr CellFlag operator&(CellFlag a, CellFlag b) {
    return static_cast<CellFlag>(static_cast<std::uint64_t>(a) & static_cast<std::uint64_t>(b));
}
constexpr CellFlag operator~(CellFlag a) {
    return static_cast<CellFlag>(~static_cast<std::uint64_t>(a));
}
constexpr CellFlag& operator|=(CellFlag& a, CellFlag b) {
    return a = a | b;
}
constexpr CellFlag& operator&=(CellFlag& a, CellFlag b) {
    return a = a & b;
}
/// True when any layer of `layers` is in `set`.
constexpr bool HasAny(CellFlag set, CellFlag layers) {
    return (set & layers) != CellFlag::None;
}

}  // namespace Match3
