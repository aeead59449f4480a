#pragma once
// The small vocabulary that every part of the match-3 rules, the board view, the editor and the bot
// share: the layer set of a cell, the fall direction, the screen direction, the bonus kinds, how a
// cell is hit, and the piece type numbers. It includes nothing of the engine, so any header of the
// game may include it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Match3 {

/// One board cell is this many board units wide and high; cell (i, j) sits at (0.65 i, -0.65 j).
inline constexpr float kCellSize = 0.65f;

/// The layers of a cell, one bit each. A level file stores a cell's set as a signed 64-bit decimal,
/// and board tiles are assets named like the layer (CellFlagName).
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
    WallUp = 1ull << 28,    // the edge towards (i, j - 1)
    WallLeft = 1ull << 29,  // the edge towards (i - 1, j)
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

/// Number of layers; bits from here up mean nothing.
inline constexpr int kCellFlagCount = 42;
inline constexpr std::uint64_t kKnownCellFlagBits = (1ull << kCellFlagCount) - 1;

constexpr CellFlag operator|(CellFlag a, CellFlag b) {
    return static_cast<CellFlag>(static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b));
}
constexpr CellFlag operator&(CellFlag a, CellFlag b) {
    return static_cast<CellFlag>(static_cast<std::uint64_t>(a) & static_cast<std::uint64_t>(b));
}
constexpr CellFlag operator~(CellFlag a) {
    return static_cast<CellFlag>(~static_cast<std::uint64_t>(a) & kKnownCellFlagBits);
}
constexpr CellFlag& operator|=(CellFlag& a, CellFlag b) {
    return a = a | b;
}
constexpr CellFlag& operator&=(CellFlag& a, CellFlag b) {
    return a = a & b;
}
/// True when the set holds any layer.
constexpr bool Any(CellFlag set) {
    return set != CellFlag::None;
}
/// True when any layer of `layers` is in `set`.
constexpr bool HasAny(CellFlag set, CellFlag layers) {
    return (set & layers) != CellFlag::None;
}
constexpr CellFlag CellFlagOfBit(int bit) {
    return static_cast<CellFlag>(1ull << bit);
}

/// The layer's name ("Brick"), which is also its tile's asset name; empty for a set of several
/// layers or none.
std::string_view CellFlagName(CellFlag layer);
/// The layer of that name.
std::optional<CellFlag> CellFlagFromName(std::string_view name);

/// The direction in which pieces on a cell fall.
enum class Wind : int {
    WindDown = 0,  // towards (i, j + 1), down the screen; the default
    WindUp = 1,
    WindRight = 2,
    WindLeft = 3,
};

/// A neighbour direction on the screen.
enum class Direction : int {
    Up = 0,     // (i, j - 1)
    Down = 1,   // (i, j + 1)
    Left = 2,   // (i - 1, j)
    Right = 3,  // (i + 1, j)
};

/// The bonus a piece carries. The level file's per-cell "bonuses" list writes it as its number.
enum class BonusType : int {
    None = 0,
    HLine = 1,
    VLine = 2,
    Cross = 3,
    Bomb = 4,
    Bomb2 = 5,
    Bomb3 = 6,
    Bomb4 = 7,
    Super = 8,
    PizzaBomb = 9,
    DoubleBomb = 10,
    TwistBomb = 11,
    DoubleBomb2 = 12,
    Airplane = 13,
    DoubleAirplane = 14,
    FirstBomb = 15,
};
inline constexpr int kBonusTypeCount = 16;

/// How a cell is hit: an ordinary match, a bonus effect (also a combination or a booster), or a
/// plain piece gathered into a new bonus piece.
enum class MatchType : int { Normal = 0, Bonus = 1, Colect = 2 };

/// Piece type numbers (the type of a cell and of its piece) and the score values of the rules.
/// The rules engine carries them as its own constants.
struct Match3Constants {
    static constexpr int NO_JEWEL = -1;
    static constexpr int LAST_COLOR_TYPE = 6;  // 0..6 are the colours; matching compares them
    static constexpr int JEWEL_DOWN_TYPE = 7;
    static constexpr int BOMB_TYPE = 8;  // 8..11: the bomb pieces of Bomb, Bomb2, Bomb3, Bomb4
    static constexpr int BOMB4_TYPE = 11;
    static constexpr int SUPER_BONUS_TYPE = 12;
    static constexpr int PIZA_BOMB_TYPE = 13;
    static constexpr int DOUBLE_BONUS_TYPE = 14;
    static constexpr int GARBAJE_TYPE = 15;
    static constexpr int AIRPLANE_TYPE = 16;
    static constexpr int VLINE_TYPE = 17;
    static constexpr int HLINE_TYPE = 18;
    static constexpr int FIRST_BOMB_TYPE = 19;
    static constexpr int FIRST_JEWEL_COOKIE = 20;
    static constexpr int NEXT_JEWEL_COOKIE = 21;
    static constexpr int NUT1 = 22;
    static constexpr int NUT2 = 23;
    static constexpr int NUT3 = 24;
    static constexpr int PIECE_TYPE_COUNT = 25;

    static constexpr int SCORE_JEWEL = 60;
    static constexpr int SCORE_TILE = 60;
    static constexpr int SCORE_JEWEL_BONUS = 20;
    static constexpr int SCORE_TWIST = 600;
    static constexpr int SCORE_CROSS = 600;
    static constexpr int SCORE_TWIST_BOMB = 600;
    static constexpr int SCORE_BOMB1 = 400;
    static constexpr int SCORE_BOMB2 = 300;
    static constexpr int SCORE_MULTI_BOMB1 = 600;
    static constexpr int SCORE_MULTI_BOMB2 = 400;
    static constexpr int SCORE_SUPER_BONUS = 500;
    static constexpr int SCORE_STEPS = 120;

    static constexpr bool IsColor(int type) { return type >= 0 && type <= LAST_COLOR_TYPE; }
};

}  // namespace Match3
