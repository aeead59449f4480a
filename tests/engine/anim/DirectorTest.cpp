// The sequence player: timing of calls, activation and clips; its end and its stopped event.
#include "AnimationFixture.h"

#include "engine/anim/Director.h"

namespace tartlet::testing {
namespace {

// A sixteenth is exact in binary, so the frames add up to the tested times without rounding and an
// edge such as 0.5 s is hit exactly.
constexpr float kFrame = 1.0f / 16;

class Directors : public AnimationTest {};

TEST_F(Directors, PlaysASequenceOnceOnItsTimeline) {
    Write("animations/nudge.yaml", R"(
tracks: [{property: position.x, keys: [[0, 0], [1, 100]]}]
events: [{time: 0.5, call: Note, argument: nudge}]
)");
    Write("animations/intro.yaml", R"(
timeline:
  - calls: .
    clips: [{at: 0, call: Note, argument: begin}, {at: 1, call: Note, argument: middle}]
  - activation: Bars
    clips: [{at: 0.5, duration: 1}]
  - animation: Pet
    clips: [{at: 1, clip: nudge}]
)");
    LoadScene("S", R"(
objects:
  - name: Room
    Director: {sequence: intro}
    AnimProbe: {}
    children:
      - {name: Bars, active: false}
      - {name: Pet, AnimProbe: {}}
)");
    auto& director = *Find("Room")->GetComponent<Director>();
    Object& bars = *Find("Room/Bars");
    Object& pet = *Find("Room/Pet");
    int stops = 0;
    director.stopped.Add([&](Director&) { ++stops; });
    // The last clip sets the length: nudge is placed at 1 s and runs for 1 s, while the activation
    // is over at 1.5 s.
    EXPECT_FLOAT_EQ(director.duration(), 2);
    director.Play();

    Run(0.25f, kFrame);
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"Room begin"}));
    EXPECT_FALSE(bars.activeSelf());
    Run(0.5f, kFrame);
    EXPECT_TRUE(bars.activeSelf());
    // The time is now 1.25 s, so Pet is a quarter of the way through nudge: x = 25.
    Run(0.5f, kFrame);
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"Room begin", "Room middle"}));
    EXPECT_FLOAT_EQ(pet.localPosition().x, 25);
    // At 1.75 s the activation, which covers 0.5 to 1.5 s, has switched Bars off again. The event
    // at 0.5 s inside nudge fell at 1.5 s on the sequence and was heard by Pet, the object the
    // clip animates, not by Room.
    Run(0.5f, kFrame);
    EXPECT_FALSE(bars.activeSelf());
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"Room begin", "Room middle", "Pet nudge"}));
    EXPECT_EQ(stops, 0);
    // This reaches the full 2 s. Pet keeps the last value of its clip after the end.
    Run(0.25f, kFrame);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director.isPlaying());
    EXPECT_FLOAT_EQ(pet.localPosition().x, 100);
    Run(0.5f, kFrame);
    EXPECT_EQ(stops, 1) << "once";

    // Again, on real time while the game is paused, stopped early.
    director.unscaled(true);
    engine_->time().timeScale = 0;
    director.Play();
    Run(0.75f, kFrame);
    EXPECT_TRUE(bars.activeSelf());
    // An early Stop raises the stopped event too, and does so inside the call: no frame runs
    // before the count is checked.
    director.Stop();
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(director.isPlaying());
}

}  // namespace
}  // namespace tartlet::testing
