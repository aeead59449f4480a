#pragma once
// A lamp cycle that runs by itself from its start: red for `time` seconds, red and yellow for 5,
// green for `time`, yellow for 5, and again. Nothing drives it; it is scenery of the training.

#include "engine/core/Component.h"

namespace tartlet {

class TrafficLight : public Component {
public:
    static void Describe(Schema<TrafficLight>& schema);
    static constexpr float kAmberSeconds = 5.0f;

    int time = 20;  // seconds
    Ref<Object> red, yellow, green;

protected:
    void OnStarted() override { StartRoutine(Cycle()); }

private:
    void Lamps(bool redOn, bool yellowOn, bool greenOn);
    Routine Cycle();
};

}  // namespace tartlet
