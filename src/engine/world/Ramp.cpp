/*
 * Turns data nodes into sorted keys and evaluates them at a time t, for numbers and for colours.
 * Both kinds share two templates: ReadKeys fills and sorts the keys, and Segment finds the pair
 * around t by a binary search that relies on that order. The At methods handle an empty ramp
 * first, because Segment reads the first and last key unchecked.
 */
#include "engine/world/Ramp.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

/// The key index i with keys[i].t <= t < keys[i + 1].t, and the fraction between them.
template <typename K>
bool Segment(const std::vector<K>& keys, float t, std::size_t& index, float& fraction) {
    // A false return means that keys[index] alone is the answer; index + 1 may not exist then.
    if (t <= keys.front().t) {
        index = 0, fraction = 0;
        return false;
    }
    if (t >= keys.back().t) {
        index = keys.size() - 1, fraction = 0;
        return false;
    }
    // The search finds the first key later than t, so the one before it starts the segment. With
    // keys at 0, 0.5, 0.5 and 1, t = 0.5 gives index 2: a step takes its later value at the step
    // itself.
    auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& key) { return v < key.t; });
    index = static_cast<std::size_t>(after - keys.begin()) - 1;
    const float span = keys[index + 1].t - keys[index].t;
    fraction = span > 0 ? (t - keys[index].t) / span : 0;
    return true;
}

/// Reads either evenly spaced values or [t, value] pairs, then sorts by t.
template <typename K, typename ReadValue>
void ReadKeys(const DataNode& node, std::vector<K>& keys, ReadValue readValue) {
    // Old keys go first, so a null node leaves an empty ramp, which evaluates to the neutral
    // value.
    keys.clear();
    if (node.IsNull()) return;
    if (!node.IsSequence()) {  // one value: constant
        keys.push_back({0, {}});
        readValue(node, keys.back());
        return;
    }
    const std::size_t count = node.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DataNode& item = node.items[i];
        K key;
        // An item that is a sequence of exactly two is taken as a time and a value; other shapes
        // go to the value reader whole.
        if (item.IsSequence() && item.items.size() == 2) {
            key.t = item.items[0].AsFloat();
            readValue(item.items[1], key);
        } else {
            // Three values land at 0, 0.5 and 1. A single one gets 0, which avoids dividing by
            // zero.
            key.t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
            readValue(item, key);
        }
        keys.push_back(key);
    }
    // A stable insertion sort: keys are few, and equal times keep their written order (a step).
    for (std::size_t i = 1; i < keys.size(); ++i) {
        for (std::size_t j = i; j > 0 && keys[j].t < keys[j - 1].t; --j) std::swap(keys[j], keys[j - 1]);
    }
}

}  // namespace

Colour Lerp(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // Rounds to nearest: from 0 to 255 at t = 0.5 is 127.5, stored as 128. With t clamped the
        // result stays between x and y, so it fits in eight bits.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

float NumberRamp::At(float t) const {
    // One leaves a product unchanged, as in ParticleSystem::Draw, where the result multiplies the
    // particle's size.
    if (keys.empty()) return 1;
    std::size_t index;
    float fraction;
    if (!Segment(keys, t, index, fraction)) return keys[index].value;
    return keys[index].value + (keys[index + 1].value - keys[index].value) * fraction;
}

Colour ColourRamp::At(float t) const {
    if (keys.empty()) return {};
    std::size_t index;
    float fraction;
    if (!Segment(keys, t, index, fraction)) return keys[index].colour;
    return Lerp(keys[index].colour, keys[index + 1].colour, fraction);
}

void DataReader<NumberRamp>::Read(const DataNode& node, NumberRamp& out, LoadContext&) {
    ReadKeys(node, out.keys, [](const DataNode& value, NumberRamp::Key& key) { key.value = value.AsFloat(); });
}

void DataReader<ColourRamp>::Read(const DataNode& node, ColourRamp& out, LoadContext& context) {
    ReadKeys(node, out.keys, [&context](const DataNode& value, ColourRamp::Key& key) {
        DataReader<Colour>::Read(value, key.colour, context);
    });
}

}  // namespace tartlet
