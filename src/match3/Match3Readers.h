#pragma once
// Scene data of the match-3 vocabulary: the bonus kinds, winds, directions and hit kinds by name
// (or number), and layer sets as a number, a layer name or a list of names ([Lock, Jelly]).
// Include it in every source file whose Describe declares a field of these types, so that each
// reads them the same way.

#include "engine/data/Readers.h"
#include "match3/Match3Types.h"

#include <charconv>
#include <cstdint>
#include <string>

TARTLET_ENUM(Match3::BonusType, "None", "HLine", "VLine", "Cross", "Bomb", "Bomb2", "Bomb3", "Bomb4", "Super",
             "PizzaBomb", "DoubleBomb", "TwistBomb", "DoubleBomb2", "Airplane", "DoubleAirplane", "FirstBomb");
TARTLET_ENUM(Match3::Wind, "WindDown", "WindUp", "WindRight", "WindLeft");
TARTLET_ENUM(Match3::Direction, "Up", "Down", "Left", "Right");
TARTLET_ENUM(Match3::MatchType, "Normal", "Bonus", "Colect");

namespace Match3 {

/// What marks a scene component's setting as a layer set: such a field is a `CellFlag`, and the
/// data gives it as the layer names that the editor's layer picker lists (CellFlagName), or as
/// the raw bits. One name or number reads as one layer set here.
struct CellFlagAttribute {
    static CellFlag Read(const tartlet::DataNode& node) {
        const std::string& text = node.AsText();
        if (auto layer = CellFlagFromName(text)) return *layer;
        std::int64_t bits = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            node.Fail("unknown layer '" + text + "'");
        }
        return static_cast<CellFlag>(static_cast<std::uint64_t>(bits));
    }
};

}  // namespace Match3

template <>
struct tartlet::DataReader<Match3::CellFlag> {
    static void Read(const DataNode& node, Match3::CellFlag& out, LoadContext&) {
        out = Match3::CellFlag::None;
        if (node.IsSequence()) {
            for (const DataNode& item : node.items) out |= Match3::CellFlagAttribute::Read(item);
            return;
        }
        if (!node.IsNull()) out = Match3::CellFlagAttribute::Read(node);
    }
};
