// Curves: interpolation between keys by mode, clamping outside them, and reading from data.
#include "../EngineFixture.h"

#include "engine/anim/Curve.h"

namespace tartlet::testing {
namespace {

// The file name passed here is the one the error messages carry, so BadDataNamesTheLine depends on
// it staying "curve.yaml". Data that cannot be read leaves as a DataError from this call.
Curve Parse(const char* text) {
    return ReadCurve(ParseYamlText(text, "curve.yaml"));
}

TEST(Curve, InterpolatesByModeAndClampsOutsideItsKeys) {
    struct Case {
        const char* data;
        float time;
        float expected;
    };
    // A bare list of keys is linear, while the map form names its mode. The smooth row at 0.25
    // follows 3t² - 2t³: 0.1875 - 0.03125 = 0.15625. In the last row the first key leaves with
    // slope 2 and the second gives no slopes; a midpoint of exactly 1 needs the second to arrive
    // with slope 2 as well, the slope of the straight line.
    const Case cases[] = {
        {"[[0, 0], [1, 10], [2, 0]]", 0.5f, 5},  // linear
        {"[[0, 0], [1, 10], [2, 0]]", 1.5f, 5},
        {"[[0, 0], [1, 10], [2, 0]]", -3, 0},  // before the first key
        {"[[0, 0], [1, 10], [2, 4]]", 9, 4},   // after the last key
        {"{mode: constant, keys: [[0, 1], [1, 2]]}", 0.99f, 1},
        {"{mode: constant, keys: [[0, 1], [1, 2]]}", 1, 2},
        {"{mode: smooth, keys: [[0, 0], [1, 1]]}", 0.5f, 0.5f},  // level ends: symmetric
        {"{mode: smooth, keys: [[0, 0], [1, 1]]}", 0.25f, 0.15625f},
        {"[{time: 0, value: 0, out: 0}, {time: 1, value: 1, in: 0}]", 0.5f, 0.5f},
        {"[[0, 0, 0, 2], [1, 2]]", 0.5f, 1},  // explicit slopes equal to the line
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Parse(c.data).Evaluate(c.time), c.expected, 1e-5f) << c.data << " at " << c.time;
    }
}

TEST(Curve, SmoothKeysNeverOvershootAPeak) {
    Curve curve = Parse("{mode: smooth, keys: [[0, 0], [1, 10], [2, 0]]}");
    // 0.05 is not exact in binary, so t drifts and need not land on the middle key. That is why
    // the peak itself is checked separately after the loop.
    for (float t = 0; t <= 2; t += 0.05f) {
        EXPECT_LE(curve.Evaluate(t), 10.0f + 1e-4f) << t;
        EXPECT_GE(curve.Evaluate(t), -1e-4f) << t;
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
}

TEST(Curve, BadDataNamesTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[[0, 0], [1]]", "curve.yaml:1: a key is [time, value]"},
        {"{mode: wobbly, keys: [[0, 0]]}", "curve.yaml:1: unknown mode 'wobbly' (linear, constant, smooth)"},
        {"\n[{time: 0, value: 0, speed: 2}]", "curve.yaml:2: unknown key 'speed'"},
        {"[]", "expected a list of keys"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Parse(text);
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

/// A component with a curve field, as game code declares one.
class CurveHolder : public Component {
public:
    static void Describe(Schema<CurveHolder>& schema) { schema.Field("rise", &CurveHolder::rise); }
    Curve rise;
};
TARTLET_COMPONENT(CurveHolder)

class CurveFields : public EngineTest {};

TEST_F(CurveFields, AComponentReadsACurveFromSceneData) {
    LoadScene("S", "objects:\n  - {name: A, CurveHolder: {rise: {mode: smooth, keys: [[0, 0], [2, 4]]}}}\n");
    const Curve& rise = Find("A")->GetComponent<CurveHolder>()->rise;
    // Time 1 is halfway between the keys at 0 and 2, where a smooth curve with level ends passes
    // through the mean of 0 and 4.
    EXPECT_FLOAT_EQ(rise.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(rise.endTime(), 2);
}

}  // namespace
}  // namespace tartlet::testing
