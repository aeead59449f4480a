/*
 * Switches three lamps in an endless routine, each phase setting all three at once so that none
 * stays lit from the phase before. At the default `time` of 20 a full turn takes 20 + 5 + 20 + 5 =
 * 50 s.
 */
#include "pet/games/TrafficLight.h"

#include "engine/data/Readers.h"

namespace tartlet {

void TrafficLight::Describe(Schema<TrafficLight>& schema) {
    schema.Field("time", &TrafficLight::time);
    schema.Field("red", &TrafficLight::red);
    schema.Field("yellow", &TrafficLight::yellow);
    schema.Field("green", &TrafficLight::green);
}

void TrafficLight::Lamps(bool redOn, bool yellowOn, bool greenOn) {
    if (red) red->SetActive(redOn);
    if (yellow) yellow->SetActive(yellowOn);
    if (green) green->SetActive(greenOn);
}

Routine TrafficLight::Cycle() {
    Lamps(false, false, false);
    // Read once, so a later change of `time` does not alter a cycle already running.
    const float phase = static_cast<float>(time);
    for (;;) {
        Lamps(true, false, false);
        co_await Seconds(phase);
        Lamps(true, true, false);
        co_await Seconds(kAmberSeconds);
        Lamps(false, false, true);
        co_await Seconds(phase);
        Lamps(false, true, false);
        co_await Seconds(kAmberSeconds);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::TrafficLight, "TrafficLight")
