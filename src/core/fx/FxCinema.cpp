/*
 * Closes a round mask onto a target by moving and shrinking it once a frame. StartAnimation stores
 * the parameters and the start time in the fields, and the Close routine reads them again on each
 * pass. The mask and both markers must be set before the routine runs, as they are used unchecked.
 */
#include "core/fx/FxCinema.h"

#include "engine/core/Engine.h"
#include "engine/core/Values.h"
#include "engine/data/Readers.h"

namespace Fx {
namespace {

constexpr float kOpenDiameter = 9;

}  // namespace

void FxCinema::Describe(tartlet::Schema<FxCinema>& schema) {
    schema.Field("mask", &FxCinema::mask);
    schema.Field("startMarker", &FxCinema::startMarker);
    schema.Field("endMarker", &FxCinema::endMarker);
    schema.Field("speed", &FxCinema::speed);
    schema.Field("endDiametr", &FxCinema::endDiametr);
    schema.Field("test", &FxCinema::test);
    schema.Operation("Test", &FxCinema::Test);
    schema.Operation("Test1", &FxCinema::Test1);
}

void FxCinema::StartAnimation(tartlet::Object* target, float speed, float endDiametr) {
    endMarker = target;
    this->speed = speed;
    this->endDiametr = endDiametr;
    startTime = engine().time().time;
    StartRoutine(Close());
}

tartlet::Routine FxCinema::Close() {
    while (true) {
        // A duration of 0 closes at once.
        const float t = speed > 0 ? static_cast<float>((engine().time().time - startTime) / speed) : 2.0f;
        mask->position(tartlet::LerpVector(startMarker->position(), endMarker->position(), t));
        // Test1 runs 2 seconds down to diameter 1, so after 1 second t is 0.5 and the diameter is
        // 5.
        mask->localScale(tartlet::LerpVector(glm::vec3(kOpenDiameter), glm::vec3(endDiametr), t));
        co_await tartlet::NextFrame();
        // Tests the t used before the wait, so the last placement stays for a frame before the
        // routine ends.
        if (t > 1) co_return;
    }
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::FxCinema, "FxCinema")
