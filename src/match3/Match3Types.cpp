/*
 * Translates between one cell layer and its name, in both directions, through a single table
 * indexed by bit number, so the table must keep the order of the CellFlag bits.
 */
#include "match3/Match3Types.h"

#include <array>
#include <bit>

namespace Match3 {
namespace {

// In bit order; the tiles of the board view are named the same.
constexpr std::array<std::string_view, kCellFlagCount> kCellFlagNames = {
    "Blank",
    "Lock",
    "Backing",
    "Brick",
    "Bee",
    "Brick2",
    "Lock2",
    "Backing2",
    "Backing3",
    "Nut",
    "Gift",
    "Gift2",
    "Empty",
    "Freeze",
    "Stone",
    "MoreStep",
    "Pizza",
    "Syrup",
    "Hidden",
    "Brick3",
    "NotDown",
    "NotFill",
    "GrowingByBomb",
    "Apple",
    "AppleBox",
    "DestroyingByBomb",
    "Basket",
    "Portal",
    "WallUp",
    "WallLeft",
    "TruePortalEnter",
    "TruePortalExit",
    "Honey",
    "Jelly",
    "Jelly2",
    "Jelly3",
    "Cherry",
    "Toster",
    "Factory",
    "Cats",
    "Cats2",
    "Cats3",
};

}  // namespace

std::string_view CellFlagName(CellFlag layer) {
    auto bits = static_cast<std::uint64_t>(layer);
    // Exactly one bit must be set: Lock | Brick is 2 + 8 = 10, two bits, and gives an empty name,
    // as does None.
    if (std::popcount(bits) != 1) return {};
    int bit = std::countr_zero(bits);
    // Bits from 42 up have no table entry, so they give an empty name too.
    return bit < kCellFlagCount ? kCellFlagNames[bit] : std::string_view{};
}

std::optional<CellFlag> CellFlagFromName(std::string_view name) {
    for (int bit = 0; bit < kCellFlagCount; ++bit) {
        if (kCellFlagNames[bit] == name) return CellFlagOfBit(bit);
    }
    return std::nullopt;
}

}  // namespace Match3
