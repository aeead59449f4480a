#include "core/text/CoinsAmount.h"

#include "engine/core/Engine.h"
#include "engine/core/Values.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

/// Within this many steps of the target the count lands on it.
constexpr double kSnapSteps = 1.5;

}  // namespace

void CoinsAmount::Describe(tartlet::Schema<CoinsAmount>& schema) {
    schema.Field("label", &CoinsAmount::label);
    schema.Field("speed", &CoinsAmount::speed);
    schema.Field("amount", &CoinsAmount::amount);
}

int CoinsAmount::Step(int current, int target, float deltaTime, float speed) {
    const double distance = static_cast<double>(target) - current;
    const double exact = distance * deltaTime * speed;
    // Away from zero: rounding a falling count up would make its last small steps 0, and it
    // would stop short of the target.
    const double step = distance > 0 ? std::ceil(exact) : std::floor(exact);
    if (std::fabs(distance) <= std::fabs(step) * kSnapSteps) return target;
    return tartlet::SaturatingInt(current + step);
}

void CoinsAmount::OnFrame() {
    if (amount == _currentAmount) return;
    _currentAmount = Step(_currentAmount, amount, engine().time().deltaTime, speed);
    if (label) label->text(std::to_string(_currentAmount));
}

TARTLET_COMPONENT(CoinsAmount)
