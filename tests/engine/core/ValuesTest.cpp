// Numeric and text habits: clamping, saturation, float text, positional formatting, dates.
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tartlet {
namespace {

TEST(Values, ClampAndSaturate) {
    // The position is held to 0..1 first: 2 counts as 1 and gives 10, and -1 counts as 0 and gives
    // 0.
    EXPECT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_EQ(Lerp(0, 10, -1), 0);
    // With equal ends the formula would divide by zero, so the answer is fixed at 0.
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
    // A zero vector has no direction, and dividing it by its length would give NaN.
    EXPECT_EQ(Normalized(glm::vec2(0)), glm::vec2(0));
    // Converting a floating-point value that int cannot hold is undefined in C++, so values out of
    // range stop at the nearest limit and NaN becomes 0.
    EXPECT_EQ(SaturatingInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingInt(std::nan("")), 0);
}

TEST(Values, FormatNeverThrowsAndShapesNumbers) {
    struct Case {
        std::string got, want;
    };
    // A placeholder that cannot be filled is left as written. 2.25 is exact in binary, so with one
    // decimal it is a true tie, and it goes to the even digit: 2.2.
    const Case cases[] = {
        {FloatText(5.0f), "5"},
        {FloatText(2.5f), "2.5"},
        {FloatText(0.1f), "0.1"},
        {Format("{0} of {1}", 3, "five"), "3 of five"},
        {Format("{0:D2}:{1:D2}", 4, 7), "04:07"},
        {Format("{0:F1}", 2.25), "2.2"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{1} {0}", "a"), "{1} a"},  // a missing argument stays as written
        {Format("{0", 1), "{0"},
        {Format("{x} {{0}}", 1), "{x} {0}"},
        {Format("{0:Q}", 1), "{0:Q}"},
        {Format("{0}", 5.0f), "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Values, DatesReachYearOneAndRoundTripTheirText) {
    DateTime first = DateTime::MinValue();
    EXPECT_EQ(first.year(), 1);
    EXPECT_EQ(first.ToText(), "01/01/0001 00:00:00");
    EXPECT_EQ(first.dayOfWeek(), 1);  // a Monday
    DateTime leap = DateTime::FromParts(2024, 2, 29, 23, 59, 58);
    // 31 days of January and 29 of February.
    EXPECT_EQ(leap.dayOfYear(), 60);
    EXPECT_EQ(leap.AddSeconds(3).ToText(), "03/01/2024 00:00:01");
    EXPECT_EQ(DateTime::Parse(leap.ToText()), leap);
    // The fraction of a second does not appear in the text, so the texts are compared here and not
    // the dates.
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58.123Z")->ToText(), leap.ToText());
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToText(), "01/01/1970 00:00:00");
    EXPECT_EQ(first.AddSeconds(-5), first) << "saturates at the start";
    // The month comes first, so 13/01 has no valid month. February 30 and hour 25 are refused, not
    // carried over.
    for (const char* bad : {"", "13/01/2020", "02/30/2021", "1/1/20", "01/01/2020 25:00", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Values, RandomIsRepeatableAndInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is excluded: 3 to 6 can come up, 7 cannot.
        int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace tartlet
