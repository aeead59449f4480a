#pragma once
// A curve of keys over time, the value track of an animation clip and a field type of its own.
// Between two keys the value follows a cubic with the keys' slopes (value per second); a key's
// mode decides its slopes: linear points them at the neighbours, smooth makes them level at
// peaks and ends and averages them elsewhere (so a smooth curve never overshoots its keys), and
// constant holds the key's value until the next key. Written slopes (`in`, `out`) win over the
// mode. Before the first key and after the last the value holds: evaluation clamps.
//
// In data a curve is a list of keys, or a map with a mode for all of them:
//   [[0, 0], [0.5, 1.2], [1, 1]]                                   # [time, value]
//   {mode: smooth, keys: [[0, 0], {time: 1, value: 1, in: 0}]}     # a key may carry slopes
// A key as a list may also be [time, value, in, out].

#include "engine/anim/DataChecks.h"
#include "engine/data/Readers.h"

#include <limits>
#include <optional>
#include <vector>

namespace tartlet {

enum class CurveMode { Linear, Constant, Smooth };

struct CurveKey {
    float time = 0;
    float value = 0;
    std::optional<float> inSlope;   // value per second arriving at the key
    std::optional<float> outSlope;  // value per second leaving it
    CurveMode mode = CurveMode::Linear;
};

class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<CurveKey> keys);
    /// A straight line from (0, from) to (duration, to).
    static Curve Line(float duration, float from, float to);

    float Evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0 : keys_.front().key.time; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().key.time; }
    std::size_t size() const { return keys_.size(); }
    const CurveKey& key(std::size_t index) const { return keys_[index].key; }

private:
    struct Resolved {
        CurveKey key;
        float in = 0;
        float out = 0;
    };
    void ResolveSlopes();

    std::vector<Resolved> keys_;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::CurveMode, "linear", "constant", "smooth");

namespace tartlet {

/// Reads a curve; keys without a mode of their own take `mode`.
Curve ReadCurve(const DataNode& node, CurveMode mode = CurveMode::Linear);

template <>
struct DataReader<Curve> {
    static void Read(const DataNode& node, Curve& out, LoadContext&) { out = ReadCurve(node); }
};

}  // namespace tartlet
