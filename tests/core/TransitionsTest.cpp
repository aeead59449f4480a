// The easing curves: where each starts and ends, and the values that show their shapes.
#include "core/fx/FxEase.h"
#include "core/fx/Transitions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Fx::FxEase;
using Fx::Transitions;

// Checks two families of easing curves as plain functions, without an engine. Transitions maps
// progress from 0 to 1 onto a fraction that may overshoot, while FxEase takes the start, the end
// and the progress and returns the value between them. Tables run each listed curve at both ends,
// and single values in between then pin down the shapes that the ends cannot tell apart.
TEST(Transitions, EveryCurveStartsAtZeroAndEndsAtOne) {
    struct Curve {
        const char* name;
        Transitions::TransitionFunction function;
    };
    const Curve curves[] = {
        {"linear", Transitions::linear},
        {"easeIn", Transitions::easeIn},
        {"easeOut", Transitions::easeOut},
        {"easeInOut", Transitions::easeInOut},
        {"easeOutIn", Transitions::easeOutIn},
        {"easeInBack", Transitions::easeInBack},
        {"easeOutBack", Transitions::easeOutBack},
        {"easeInOutBack", Transitions::easeInOutBack},
        {"easeOutInBack", Transitions::easeOutInBack},
        {"easeInElastic", Transitions::easeInElastic},
        {"easeOutElastic", Transitions::easeOutElastic},
        {"easeInOutElastic", Transitions::easeInOutElastic},
        {"easeOutInElastic", Transitions::easeOutInElastic},
        {"easeInBounce", Transitions::easeInBounce},
        {"easeOutBounce", Transitions::easeOutBounce},
        {"easeInOutBounce", Transitions::easeInOutBounce},
        {"easeOutInBounce", Transitions::easeOutInBounce},
    };
    for (const Curve& curve : curves) {
        EXPECT_NEAR(curve.function(0), 0, 1e-6f) << curve.name;
        EXPECT_NEAR(curve.function(1), 1, 1e-6f) << curve.name;
    }
    // Elastic curves hit their ends exactly, not by the formula.
    EXPECT_EQ(Transitions::easeInElastic(0), 0);
    EXPECT_EQ(Transitions::easeInElastic(1), 1);
}

TEST(Transitions, ShapesOvershootAndJoinAtTheHalf) {
    // The decaying wave is still above its target at the half: 1 + 2^-5 * sin(150 degrees) = 1 +
    // 0.03125 * 0.5 = 1.0156.
    EXPECT_NEAR(Transitions::easeOutElastic(0.5f), 1.0156f, 1e-4f);
    EXPECT_NEAR(Transitions::easeOutBack(0.5f), 1.0877f, 1e-4f);
    // The in curve first dips below 0 by as much as the out curve rises above 1, since the two
    // mirror each other about the half.
    EXPECT_NEAR(Transitions::easeInBack(0.5f), -0.0877f, 1e-4f);
    // The plain curves are cubic: 0.5^3 = 0.125, and the out curve is its mirror, 1 - 0.125.
    EXPECT_FLOAT_EQ(Transitions::easeIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Transitions::easeOut(0.5f), 0.875f);
    // The first half runs easeIn at double speed and half height: 0.5 * 0.5^3 = 0.0625.
    EXPECT_FLOAT_EQ(Transitions::easeInOut(0.25f), 0.0625f);
    // Still on the first arc, a parabola: 7.5625 * 0.2^2 = 0.3025.
    EXPECT_NEAR(Transitions::easeOutBounce(0.2f), 0.3025f, 1e-5f);
    // The half belongs to the second curve.
    auto low = [](float) { return 0.2f; };
    auto high = [](float) { return 0.4f; };
    // Each curve fills half the height and the second is raised by 0.5. At 0.5 this gives 0.5 *
    // 0.4 + 0.5 = 0.7, at 0.49 it gives 0.5 * 0.2 = 0.1. Constant curves make it plain which one
    // was used.
    EXPECT_FLOAT_EQ(Transitions::easeCombined(low, high, 0.5f), 0.7f);
    EXPECT_FLOAT_EQ(Transitions::easeCombined(low, high, 0.49f), 0.1f);
}

TEST(FxEase, EveryCurveRunsFromStartToEnd) {
    constexpr float kStart = 2;
    constexpr float kEnd = 5;
    // The power of two bottoms out at 2^-10 = 1/1024, which over a span of 3 leaves about 0.0029.
    // easeInOutExpo shows half of that at each end. The tolerance of 1e-5 below is far smaller, so
    // the gap itself is checked.
    constexpr float kExpoGap = (kEnd - kStart) / 1024;  // exponential curves never quite touch 0 or 1
    struct Curve {
        const char* name;
        FxEase::EasingFunction function;
        float atStart;
        float atEnd;
    };
    // Start and end are not 0 and 1, so a curve that forgot to scale or shift its result would
    // fail. From 2 to 5 is less than half a turn, so clerp acts as a straight line here.
    const Curve curves[] = {
        {"linear", FxEase::linear, kStart, kEnd},
        {"clerp", FxEase::clerp, kStart, kEnd},
        {"spring", FxEase::spring, kStart, kEnd},
        {"easeInQuad", FxEase::easeInQuad, kStart, kEnd},
        {"easeOutQuad", FxEase::easeOutQuad, kStart, kEnd},
        {"easeInOutQuad", FxEase::easeInOutQuad, kStart, kEnd},
        {"easeInCubic", FxEase::easeInCubic, kStart, kEnd},
        {"easeOutCubic", FxEase::easeOutCubic, kStart, kEnd},
        {"easeInOutCubic", FxEase::easeInOutCubic, kStart, kEnd},
        {"easeInQuart", FxEase::easeInQuart, kStart, kEnd},
        {"easeOutQuart", FxEase::easeOutQuart, kStart, kEnd},
        {"easeInOutQuart", FxEase::easeInOutQuart, kStart, kEnd},
        {"easeInQuint", FxEase::easeInQuint, kStart, kEnd},
        {"easeOutQuint", FxEase::easeOutQuint, kStart, kEnd},
        {"easeInOutQuint", FxEase::easeInOutQuint, kStart, kEnd},
        {"easeInSine", FxEase::easeInSine, kStart, kEnd},
        {"easeOutSine", FxEase::easeOutSine, kStart, kEnd},
        {"easeInOutSine", FxEase::easeInOutSine, kStart, kEnd},
        {"easeInExpo", FxEase::easeInExpo, kStart + kExpoGap, kEnd},
        {"easeOutExpo", FxEase::easeOutExpo, kStart, kEnd - kExpoGap},
        {"easeInOutExpo", FxEase::easeInOutExpo, kStart + kExpoGap / 2, kEnd - kExpoGap / 2},
        {"easeInCirc", FxEase::easeInCirc, kStart, kEnd},
        {"easeOutCirc", FxEase::easeOutCirc, kStart, kEnd},
        {"easeInOutCirc", FxEase::easeInOutCirc, kStart, kEnd},
        {"easeInBounce", FxEase::easeInBounce, kStart, kEnd},
        {"easeOutBounce", FxEase::easeOutBounce, kStart, kEnd},
        {"easeInOutBounce", FxEase::easeInOutBounce, kStart, kEnd},
        {"easeInBack", FxEase::easeInBack, kStart, kEnd},
        {"easeOutBack", FxEase::easeOutBack, kStart, kEnd},
        {"easeInOutBack", FxEase::easeInOutBack, kStart, kEnd},
        {"easeInElastic", FxEase::easeInElastic, kStart, kEnd},
        {"easeOutElastic", FxEase::easeOutElastic, kStart, kEnd},
        {"easeInOutElastic", FxEase::easeInOutElastic, kStart, kEnd},
    };
    for (const Curve& curve : curves) {
        EXPECT_NEAR(curve.function(kStart, kEnd, 0), curve.atStart, 1e-5f) << curve.name;
        EXPECT_NEAR(curve.function(kStart, kEnd, 1), curve.atEnd, 1e-5f) << curve.name;
    }
}

TEST(FxEase, AnglesTakeTheShortWayAndTheOddEndsStayOdd) {
    // Angles are in degrees and the result is not wrapped. From 350 the short way to 10 is up by
    // 20, so halfway is 360, not 0. From 10 to 350 it is down by 20, which gives 0.
    EXPECT_FLOAT_EQ(FxEase::clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(FxEase::clerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(FxEase::clerp(10, 90, 0.5f), 50);
    EXPECT_NEAR(FxEase::easeInExpo(0, 1, 0), 0.0009766f, 1e-7f);
    EXPECT_EQ(FxEase::linear(0, 1, 1.5f), 1) << "linear clamps its value";
    // punch takes a strength instead of a start and an end, and is 0 at both ends because it
    // swings out and comes back.
    EXPECT_EQ(FxEase::punch(2, 0), 0);
    EXPECT_EQ(FxEase::punch(2, 1), 0);
    // A decaying sine with a period of 0.3: 2 * 0.7071 * sin(60 degrees), about 1.2247.
    EXPECT_NEAR(FxEase::punch(2, 0.05f), 2 * std::pow(2.0f, -0.5f) * std::sin(0.05f * 6.2831855f / 0.3f), 1e-6f);
    // The dip is deeper than a halved easeInBack, which would give about -0.044, because the
    // in-out curve uses a larger overshoot.
    EXPECT_NEAR(FxEase::easeInOutBack(0, 1, 0.25f), -0.09968f, 1e-5f);
}

}  // namespace
