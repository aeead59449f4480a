#pragma once
// Start values of particles: a constant, or a random pick between two, drawn from the emitter's
// own generator. Data writes one value for a constant and two for a range:
//
//   startSpeed: 3            startSpeed: [2, 4]
//   startColour: "#ffd34d"   startColour: ["#ffd34d", "#ff8040"]

#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/render/Colour.h"

namespace tartlet {

struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}

    /// A constant draws nothing, so changing a constant does not shift later picks.
    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

struct ColourRange {
    Colour a;
    Colour b;

    ColourRange() = default;
    ColourRange(Colour value) : a(value), b(value) {}
    ColourRange(Colour first, Colour second) : a(first), b(second) {}

    Colour Pick(Random& random) const;
};

template <>
struct DataReader<FloatRange> {
    static void Read(const DataNode& node, FloatRange& out, LoadContext& context);
};
template <>
struct DataReader<ColourRange> {
    static void Read(const DataNode& node, ColourRange& out, LoadContext& context);
};

}  // namespace tartlet
