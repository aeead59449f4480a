/*
 * Builds curves from keys or from data and evaluates them. The constructor sorts the keys and then
 * works out one arriving and one leaving slope per key, so Evaluate only has to find the two keys
 * around a time and blend them. ReadCurve gathers the keys from either data form and hands them to
 * that constructor, which means keys need not be in order in the data.
 */
#include "engine/anim/Curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tartlet {

Curve::Curve(std::vector<CurveKey> keys) {
    // The sort must keep the order of keys at equal times, since it decides which way a step goes,
    // and must come before ResolveSlopes, which reads neighbours.
    SortKeepingOrder(keys, [](const CurveKey& key) { return key.time; });
    keys_.reserve(keys.size());
    for (const CurveKey& key : keys) keys_.push_back({key});
    ResolveSlopes();
}

Curve Curve::Line(float duration, float from, float to) {
    CurveKey start;
    start.value = from;
    CurveKey end;
    end.time = duration;
    end.value = to;
    return Curve({start, end});
}

// For linear keys at (0, 0), (1, 2) and (3, 2) the middle key arrives with slope 2 and leaves with
// 0.
void Curve::ResolveSlopes() {
    const std::size_t count = keys_.size();
    auto slopeBetween = [&](std::size_t a, std::size_t b) {
        const float span = keys_[b].key.time - keys_[a].key.time;
        // Keys at the same time have no slope between them; 0 avoids the division by zero.
        return span > 0 ? (keys_[b].key.value - keys_[a].key.value) / span : 0.0f;
    };
    for (std::size_t i = 0; i < count; ++i) {
        Resolved& at = keys_[i];
        const bool first = i == 0;
        const bool last = i + 1 == count;
        switch (at.key.mode) {
        case CurveMode::Linear:
        case CurveMode::Constant:
            // An end key borrows the slope of its only neighbour, and a lone key gets 0.
            at.in = first ? (last ? 0 : slopeBetween(i, i + 1)) : slopeBetween(i - 1, i);
            at.out = last ? at.in : slopeBetween(i, i + 1);
            break;
        case CurveMode::Smooth: {
            float slope = 0;
            if (!first && !last) {
                const float before = at.key.value - keys_[i - 1].key.value;
                const float after = keys_[i + 1].key.value - at.key.value;
                // Level at a peak or a plateau, so that the curve stays between its keys.
                if (before * after > 0) slope = slopeBetween(i - 1, i + 1);
            }
            at.in = at.out = slope;
            break;
        }
        }
        if (at.key.inSlope) at.in = *at.key.inSlope;
        if (at.key.outSlope) at.out = *at.key.outSlope;
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().key.time) return keys_.front().key.value;
    if (time >= keys_.back().key.time) return keys_.back().key.value;
    // The first key after `time`; keys at equal times make a step.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Resolved& key) { return t < key.key.time; });
    // The clamps above leave a time strictly between the first and last key, so `next` is neither
    // begin nor end and the span is above 0.
    const Resolved& b = *next;
    const Resolved& a = *(next - 1);
    // Only the earlier key's mode matters for the stretch between two keys.
    if (a.key.mode == CurveMode::Constant) return a.key.value;
    const float span = b.key.time - a.key.time;
    const float s = (time - a.key.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite weights over s from 0 to 1. With level slopes, values 0 and 1 and s = 0.25,
    // only h01 counts and gives 0.15625.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second while s covers the whole span, hence the factor `span`.
    return h00 * a.key.value + h10 * span * a.out + h01 * b.key.value + h11 * span * b.in;
}

namespace {

CurveKey ReadKey(const DataNode& node, CurveMode mode) {
    CurveKey key;
    key.mode = mode;
    if (node.IsSequence()) {
        if (node.items.size() != 2 && node.items.size() != 4)
            node.Fail("a key is [time, value] or [time, value, in, out]");
        key.time = node.items[0].AsFloat();
        key.value = node.items[1].AsFloat();
        if (node.items.size() == 4) {
            key.inSlope = node.items[2].AsFloat();
            key.outSlope = node.items[3].AsFloat();
        }
        return key;
    }
    CheckKeys(node, {"time", "value", "in", "out", "slope", "mode"});
    const DataNode* time = node.Get("time");
    const DataNode* value = node.Get("value");
    if (!time || !value) node.Fail("a key needs a time and a value");
    key.time = time->AsFloat();
    key.value = value->AsFloat();
    // `slope` sets both sides and is read first, so `in` or `out` can still replace one: {slope:
    // 1, out: 0} arrives with 1 and leaves level.
    if (const DataNode* slope = node.Get("slope")) key.inSlope = key.outSlope = slope->AsFloat();
    if (const DataNode* in = node.Get("in")) key.inSlope = in->AsFloat();
    if (const DataNode* out = node.Get("out")) key.outSlope = out->AsFloat();
    if (const DataNode* own = node.Get("mode")) key.mode = ReadNamed<CurveMode>(*own, "mode");
    return key;
}

}  // namespace

Curve ReadCurve(const DataNode& node, CurveMode mode) {
    const DataNode* keys = &node;
    if (node.IsMap()) {
        CheckKeys(node, {"mode", "keys"});
        // A key's own mode beats the map's, which beats the caller's.
        if (const DataNode* own = node.Get("mode")) mode = ReadNamed<CurveMode>(*own, "mode");
        keys = node.Get("keys");
        if (!keys) node.Fail("a curve needs keys");
    }
    if (!keys->IsSequence() || keys->items.empty()) keys->Fail("expected a list of keys");
    std::vector<CurveKey> read;
    read.reserve(keys->items.size());
    for (const DataNode& key : keys->items) read.push_back(ReadKey(key, mode));
    return Curve(std::move(read));
}

}  // namespace tartlet
