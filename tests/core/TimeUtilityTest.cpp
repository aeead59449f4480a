// The seasonal date window leaves out both of its ends.
#include "CoreFixture.h"

#include "core/text/TimeUtility.h"
#include "engine/core/DateTime.h"

namespace tartlet::testing {
namespace {

class DateWindow : public CoreTest {};

TEST_F(DateWindow, ExcludesItsStartAndItsEnd) {
    engine_->clock() = Clock::Simulated(DateTime::FromUnixSeconds(1'000.75));
    for (auto [start, end, inside] : {std::tuple{999, 1'001, true},
                                      {1'000, 1'001, false},  // now counts as 1000: the fraction is dropped
                                      {999, 1'000, false},
                                      {1'001, 999, false}}) {
        EXPECT_EQ(TimeUtility::IsCurrentTimeBetweenTwoDates(start, end), inside) << start << ".." << end;
    }
}

}  // namespace
}  // namespace tartlet::testing
