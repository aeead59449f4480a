#pragma once
// Values that change along 0..1: over a particle's life, along a line. A ramp is a few keys with
// straight lines between them, flat before the first and after the last; an empty ramp is the
// neutral value (1, or white). Data writes the values evenly spaced, or as [t, value] pairs:
//
//   sizeOverLifetime: [1, 0]                          # shrinks to nothing
//   colourOverLifetime: ["#ffffff", "#ffffff00"]      # fades out
//   sizeOverLifetime: [[0, 0.2], [0.1, 1], [1, 0]]     # pops, then shrinks

#include "engine/data/Readers.h"
#include "engine/render/Colour.h"

#include <vector>

namespace tartlet {

struct NumberRamp {
    struct Key {
        float t = 0;
        float value = 1;
    };
    std::vector<Key> keys;  // by t

    float At(float t) const;
};

struct ColourRamp {
    struct Key {
        float t = 0;
        Colour colour;
    };
    std::vector<Key> keys;  // by t

    Colour At(float t) const;
};

/// Linear between two colours, channel by channel; t is clamped.
Colour Lerp(Colour a, Colour b, float t);

template <>
struct DataReader<NumberRamp> {
    static void Read(const DataNode& node, NumberRamp& out, LoadContext& context);
};
template <>
struct DataReader<ColourRamp> {
    static void Read(const DataNode& node, ColourRamp& out, LoadContext& context);
};

}  // namespace tartlet
