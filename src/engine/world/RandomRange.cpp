/*
 * Reads constants and two-ended ranges from data, and picks colours by mixing the two ends.
 */
#include "engine/world/RandomRange.h"

#include "engine/world/Ramp.h"

namespace tartlet {

Colour ColourRange::Pick(Random& random) const {
    // Equal ends draw nothing from the generator, as in FloatRange::Pick. Otherwise one random
    // value drives all four channels, so the pick lies on the line between the two colours.
    return a == b ? a : Lerp(a, b, random.Value());
}

void DataReader<FloatRange>::Read(const DataNode& node, FloatRange& out, LoadContext&) {
    if (node.IsSequence()) {
        if (node.items.size() != 2) node.Fail("expected a number or [min, max]");
        out = {node.items[0].AsFloat(), node.items[1].AsFloat()};
        return;
    }
    out = FloatRange(node.AsFloat());
}

void DataReader<ColourRange>::Read(const DataNode& node, ColourRange& out, LoadContext& context) {
    // Two items are two colours; three or four numbers are one colour.
    if (node.IsSequence() && node.items.size() == 2) {
        DataReader<Colour>::Read(node.items[0], out.a, context);
        DataReader<Colour>::Read(node.items[1], out.b, context);
        return;
    }
    Colour colour;
    DataReader<Colour>::Read(node, colour, context);
    // Sets both ends to the same colour, which Pick treats as a constant.
    out = ColourRange(colour);
}

}  // namespace tartlet
