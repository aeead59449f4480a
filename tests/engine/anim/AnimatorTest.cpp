// Animators: clips on objects, events, the state machine, restart, time and root motion.
#include "AnimationFixture.h"

namespace tartlet::testing {
namespace {

constexpr const char* kSlide = R"(
length: 1
tracks:
  - {property: position.x, keys: [[0, 0], [1, 100]]}
  - {path: Glow, property: AnimTinted.alpha, keys: [[0.5, 0], [1, 1]]}
  - {path: Glow, property: active, keys: [[0, false], [0.5, true]]}
)";

// The animation is a bare clip without states, and the animator plays it as a single state named
// after the file. Glow must be there, since two of the tracks point to it.
constexpr const char* kSlideScene = R"(
objects:
  - name: A
    Animator: {use: slide}
    children: [{name: Glow, AnimTinted: {}}]
)";

class Animators : public AnimationTest {};

TEST_F(Animators, AClipInterpolatesItsTracksAndClampsAtItsEnd) {
    Write("animations/slide.yaml", kSlide);
    LoadScene("S", kSlideScene);
    Animator& animator = AnimatorAt("A");
    Object& a = *Find("A");
    auto& glow = *Find("A/Glow")->GetComponent<AnimTinted>();

    // The clip is still at 0 here: the frame that LoadScene runs activates the animator without
    // moving it on. The times below therefore add up exactly, 0.25 + 0.5 + 1 = 1.75.
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(a.localPosition().x, 25);
    EXPECT_FLOAT_EQ(glow.alpha, 0) << "before its first key a track holds that key";
    EXPECT_FALSE(Find("A/Glow")->activeSelf());
    // At 0.75 the alpha is halfway between its keys at 0.5 and 1, so it is 0.5. The active track
    // has no values in between and switches at its key.
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(a.localPosition().x, 75);
    EXPECT_FLOAT_EQ(glow.alpha, 0.5f);
    EXPECT_TRUE(Find("A/Glow")->activeSelf());
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(a.localPosition().x, 100) << "a clip that does not loop holds its end";
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 1.75f) << "normalised time counts on";
    EXPECT_EQ(animator.currentState().name, "slide");
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(Animators, EventsFireOnceAPassAlsoWhenAStepSkipsOverThem) {
    Write("animations/tick.yaml", R"(
length: 1
loop: true
events:
  - {time: 0, call: Note, argument: start}
  - {time: 0.5, call: Note, argument: half}
  - {time: 0.75, call: NobodyListens}
)");
    LoadScene("S", "objects:\n  - {name: A, Animator: {use: tick}, AnimProbe: {}}\n");
    Animator& animator = AnimatorAt("A");
    // The event at time 0 fires with the first update and not while the scene loads.
    animator.Update(0.25f);
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"A start"}));
    // This step ends exactly on 0.5 and fires the event there. The next step starts at 0.5 and
    // must not fire it again.
    animator.Update(0.25f);
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"A start", "A half"}));
    AnimProbe::heard.clear();
    animator.Update(2.0f);  // from 0.5 to 2.5: two whole passes in one step
    // The step passes 1.0, 1.5, 2.0 and 2.5, which gives start, half, start, half in the order of
    // time.
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"A start", "A half", "A start", "A half"}));
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 2.5f);

    AnimProbe::heard.clear();
    // Eight frames of 1/16 s lead from 2.5 to 3.0. Sixteenths are exact in binary, so the last
    // frame ends right on the start of the pass and fires its event.
    Run(0.5f, 1.0f / 16);  // small frames across the start of the fourth pass
    EXPECT_EQ(AnimProbe::heard, (std::vector<std::string>{"A start"}));
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 3.0f);
    EXPECT_EQ(Log::FaultCount(), 0) << "an event that no component hears is fine";
}

// Exit times count in passes of the state's clip, so an exit of 1 leaves Pop after its 0.5 s. Open
// and Sulk have no clip. The transition under any applies from whichever state is current, and
// self: false keeps Sulk from entering itself again while mood stays 2.
constexpr const char* kMachine = R"(
parameters:
  pop: trigger
  open: bool
  mood: {int: 0}
default: Idle
states:
  Idle: {clip: {length: 1, loop: true}}
  Pop: {clip: {length: 0.5}, tag: Busy}
  Open: {tag: Busy}
  Sulk: {}
transitions:
  - {from: Idle, to: Pop, when: pop}
  - {from: Pop, to: Idle, exit: 1}
  - {from: Idle, to: Open, when: open, exit: 0.5}
any:
  - {to: Sulk, when: mood == 2, self: false}
)";

TEST_F(Animators, TriggersAreConsumedAndExitTimesCarryTheirOvershoot) {
    Write("animations/machine.yaml", kMachine);
    LoadScene("S", "objects:\n  - {name: A, Animator: {use: machine}}\n");
    Animator& animator = AnimatorAt("A");
    EXPECT_EQ(animator.currentState().name, "Idle");

    // Parameters can be set by hash as well as by name.
    animator.SetTrigger(Animator::StringToHash("pop"));
    // A transition without an exit time is taken at the end of the update, and the new state
    // starts at 0. The next step shows it: 0.6 s in Pop leave 0.1 s for Idle, not 0.2.
    animator.Update(0.1f);
    EXPECT_TRUE(animator.currentState().IsName("Pop"));
    EXPECT_TRUE(animator.currentState().IsTag("Busy"));
    animator.Update(0.6f);  // Pop ends at 0.5; the 0.1 s past it go to Idle
    EXPECT_EQ(animator.currentState().name, "Idle");
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.1f, 1e-5f);
    // Idle is now at 0.3. A trigger that was still set would have led to Pop again.
    animator.Update(0.2f);
    EXPECT_EQ(animator.currentState().name, "Idle") << "the trigger was used up";

    // The flag comes when Idle is past 0.5 of its pass: it leaves at 0.5 of the next one.
    animator.Update(0.3f);
    animator.SetBool("open", true);
    // Idle goes from 0.6 to 1.1, which does not pass the exit point of 0.5 in any pass. The next
    // update goes to 1.6 and passes it at 1.5.
    animator.Update(0.5f);
    EXPECT_EQ(animator.currentState().name, "Idle");
    animator.Update(0.5f);
    EXPECT_EQ(animator.currentState().name, "Open");

    animator.SetInteger("mood", 2);
    animator.Update(0.1f);
    EXPECT_EQ(animator.currentState().name, "Sulk");
    animator.Update(0.1f);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.1f, 1e-5f) << "no re-entry with self: false";
    // Unlike a trigger, a number keeps its value after a transition has used it.
    EXPECT_EQ(animator.GetInteger("mood"), 2);
}

TEST_F(Animators, AHidePanelDeactivatesItselfFromAnEventAndShowsAgainFromTheStart) {
    Write("animations/panel.yaml", R"(
parameters: {showing: bool}
default: Hidden
states:
  Hidden: {clip: {tracks: [{property: scale, keys: [[0, 0]]}]}}
  Show: {clip: {tracks: [{property: scale, keys: [[0, 0], [0.25, 1]]}]}}
  Hide:
    clip:
      tracks: [{property: scale, keys: [[0, 1], [0.25, 0]]}]
      events: [{time: 0.25, call: Deactivate}]
transitions:
  - {from: Hidden, to: Show, when: showing}
  - {from: Show, to: Hide, when: not showing}
)");
    LoadScene("S", "objects:\n  - {name: Panel, Animator: {use: panel}, AnimProbe: {}}\n");
    Object& panel = *Find("Panel");
    Animator& animator = AnimatorAt("Panel");
    animator.SetBool("showing", true);
    // Eight frames are enough to enter Show and play its 0.25 s to the end.
    Run(0.5f, 1.0f / 16);
    EXPECT_EQ(animator.currentState().name, "Show");
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    animator.SetBool("showing", false);
    // The event at the end of Hide switches the object off from inside the animator's own update.
    // The scale must still reach 0 in that update, and the frames that follow must leave the panel
    // hidden.
    Run(0.5f, 1.0f / 16);
    EXPECT_FALSE(panel.activeSelf()) << "the end of the hide clip hid the panel";
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);

    panel.SetActive(true);
    // The restart happens within SetActive, with no frame in between. The showing flag is still
    // false, so the panel waits in Hidden until the flag is set below.
    EXPECT_EQ(animator.currentState().name, "Hidden");
    animator.SetBool("showing", true);
    Run(0.125f, 1.0f / 16);
    EXPECT_EQ(animator.currentState().name, "Show");
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(Animators, UnknownParametersAndStatesWarnOnceAndDoNothing) {
    Write("animations/machine.yaml", kMachine);
    LoadScene("S", "objects:\n  - {name: A, Animator: {use: machine}}\n");
    Animator& animator = AnimatorAt("A");
    // Drops whatever loading may have logged, so the count below holds only the calls that follow.
    logged_.clear();
    animator.SetBool("nope", true);
    animator.SetBool("nope", true);
    animator.SetFloat("pop", 1);  // a trigger, not a float
    animator.Play("Nowhere");
    // Three lines for four calls: the second use of the unknown name is silent, the float on a
    // trigger and the unknown state each add one. They are warnings, so the fault count stays at
    // 0.
    EXPECT_EQ(logged_.size(), 3u);
    EXPECT_FALSE(animator.HasParameter("nope"));
    EXPECT_EQ(animator.currentState().name, "Idle");
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(Animators, ActivationRestartsAtTheDefaultStateAndKeepsParameters) {
    Write("animations/machine.yaml", kMachine);
    LoadScene("S", "objects:\n  - {name: A, active: false, Animator: {use: machine}}\n");
    Object& a = *Find("A");
    Animator& animator = *a.GetComponent<Animator>();
    // Setting a parameter must work on an animator that has never been active, and the value must
    // survive both activations below.
    animator.SetBool("open", true);  // before the object was ever active
    a.SetActive(true);
    animator.Play("Sulk");
    animator.Update(0.4f);
    a.SetActive(false);
    a.SetActive(true);
    // No update has run since the activation, so the open flag has had no chance to lead out of
    // Idle.
    EXPECT_EQ(animator.currentState().name, "Idle");
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0);
    EXPECT_TRUE(animator.GetBool("open"));
}

TEST_F(Animators, UnscaledAnimatorsRunAtTimeScaleZeroAndSpeedZeroFreezes) {
    Write("animations/slide.yaml", kSlide);
    LoadScene("S", R"(
objects:
  - {name: Scaled, Animator: {use: slide}, children: [{name: Glow, AnimTinted: {}}]}
  - {name: Real, Animator: {use: slide, unscaled: true}, children: [{name: Glow, AnimTinted: {}}]}
  - {name: Frozen, Animator: {use: slide, unscaled: true, speed: 0}, children: [{name: Glow, AnimTinted: {}}]}
)");
    // With no scaled time passing, only the unscaled animators receive the frames' 0.5 s. Real
    // reaches the middle of its slide at 50, while Frozen multiplies the same time by a speed of
    // 0.
    engine_->time().timeScale = 0;
    Run(0.5f, 1.0f / 16);
    EXPECT_FLOAT_EQ(AnimatorAt("Scaled").currentState().normalizedTime, 0);
    EXPECT_FLOAT_EQ(AnimatorAt("Real").currentState().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(Find("Real")->localPosition().x, 50);
    EXPECT_FLOAT_EQ(AnimatorAt("Frozen").currentState().normalizedTime, 0);
}

TEST_F(Animators, ACrossFadeBlendsTheTwoStates) {
    // No default is named, and the animator starts in the first state, Left. Both clips hold a
    // constant, so a change of position can only come from the weights of the blend.
    Write("animations/sides.yaml", R"(
states:
  Left: {clip: {tracks: [{property: position.x, keys: [[0, 0]]}]}}
  Right: {clip: {tracks: [{property: position.x, keys: [[0, 100]]}]}}
)");
    LoadScene("S", "objects:\n  - {name: A, Animator: {use: sides}}\n");
    Animator& animator = AnimatorAt("A");
    animator.CrossFade("Right", 1.0f);
    // A quarter of the one second fade has passed: 0.75 * 0 + 0.25 * 100 = 25. Until the fade is
    // over Left stays the current state and Right is the next one.
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(Find("A")->localPosition().x, 25);
    EXPECT_TRUE(animator.IsInTransition());
    ASSERT_TRUE(animator.nextState());
    EXPECT_EQ(animator.nextState()->name, "Right");
    EXPECT_EQ(animator.currentState().name, "Left");
    animator.Update(0.75f);
    EXPECT_FLOAT_EQ(Find("A")->localPosition().x, 100);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.currentState().name, "Right");
}

TEST_F(Animators, FloatsEaseWithTheirDamping) {
    Write("animations/walk.yaml", R"(
parameters: {Speed: {float: 0, damping: 0.1}, Lean: float}
states: {Walk: {}}
)");
    LoadScene("S", "objects:\n  - {name: A, Animator: {use: walk}}\n");
    Animator& animator = AnimatorAt("A");
    animator.SetFloat("Speed", 1);
    animator.Update(0.05f);
    // The limits around this value are wide, as they only show that the float has moved but has
    // not arrived. The value itself is kept for the comparison at the end.
    const float early = animator.GetFloat("Speed");
    EXPECT_GT(early, 0.05f);
    EXPECT_LT(early, 0.9f);
    // Two more seconds are twenty times the damping of 0.1, so the value has all but arrived.
    for (int i = 0; i < 40; ++i) animator.Update(0.05f);
    EXPECT_NEAR(animator.GetFloat("Speed"), 1, 1e-3f);
    EXPECT_LE(animator.GetFloat("Speed"), 1) << "damping never overshoots";
    // Lean has no damping of its own. The call brings the damping and the step itself, so the
    // value changes without an update and must match the first step of Speed.
    animator.SetFloat("Lean", 1, 0.1f, 0.05f);  // one damped step, as the caller asks
    EXPECT_FLOAT_EQ(animator.GetFloat("Lean"), early);
}

/// Takes the animator's root motion instead of letting it move the object.
class AnimWalker : public Component {
public:
    static void Describe(Schema<AnimWalker>& schema) { schema.Operation("OnRootMotion", &AnimWalker::OnRootMotion); }
    // Adds up the motion of single steps, so deltaPosition must already hold the current step when
    // this is called.
    void OnRootMotion() { taken += object().GetComponent<Animator>()->deltaPosition().x; }
    float taken = 0;
};
TARTLET_COMPONENT(AnimWalker)

TEST_F(Animators, RootMotionMovesTheObjectOrGoesToItsTaker) {
    // Each pass moves 10 units, so the distance is ten times the time played, over any number of
    // passes.
    Write("animations/stride.yaml", "loop: true\ntracks: [{property: position.x, keys: [[0, 0], [1, 10]]}]\n");
    LoadScene("S", R"(
objects:
  - {name: Self, at: [5, 0], Animator: {use: stride, rootMotion: true}}
  - {name: Taken, Animator: {use: stride, rootMotion: true}, AnimWalker: {}}
)");
    AnimatorAt("Self").Update(0.5f);
    // Starting from 5, the two steps add 5 and 10 to give 20. Taking the clip's position as it
    // stands would pull the object back when the pass starts again.
    AnimatorAt("Self").Update(1.0f);  // across the end of a pass: the motion goes on
    EXPECT_FLOAT_EQ(Find("Self")->localPosition().x, 20);
    AnimatorAt("Taken").Update(0.25f);
    EXPECT_FLOAT_EQ(Find("Taken")->GetComponent<AnimWalker>()->taken, 2.5f);
    // The motion goes to one receiver only: once the walker hears it, the animator leaves the
    // object where it was.
    EXPECT_FLOAT_EQ(Find("Taken")->localPosition().x, 0);
}

TEST_F(Animators, BadAnimationDataNamesFileAndLine) {
    // This file is sound in itself. Its row fails because the scene leaves out the Glow child, so
    // the message points to the track in the animation and not to the scene.
    Write("animations/slide.yaml", kSlide);
    struct Case {
        const char* file;  // each its own: a file that parses stays in the library
        const char* data;
        const char* message;
    };
    // Rows without data write no file: slide is already there, and nothing must be missing. Paths
    // and properties are checked against the object that uses the animation, which is why some
    // messages name A.
    const Case cases[] = {
        {"bad1", "states: {Idle: {}}\ntransitions:\n  - {from: Idle, to: Nope, exit: 1}\n",
         "bad1.yaml:3: unknown state 'Nope'"},
        {"bad2", "states: {Idle: {}}\ntransitions:\n  - {from: Idle, to: Idle, when: [jump]}\n",
         "bad2.yaml:3: unknown parameter 'jump'"},
        {"bad3", "states:\n  Idle: {clip: {tracks: [{property: colour, keys: [[0, 1]]}]}}\n",
         "bad3.yaml:2: unknown property 'colour'"},
        {"bad4", "states:\n  Idle: {clip: missing}\n", "bad4.yaml:2: no animation 'missing'"},
        {"bad5", "states:\n  Idle: {clip: {tracks: [{path: Nope, property: scale, keys: [[0, 1]]}]}}\n",
         "bad5.yaml:2: no object at 'Nope' below 'A'"},
        {"bad6", "states:\n  Idle: {clip: {tracks: [{path: Glow, property: AnimTinted.fill, keys: [[0, 1]]}]}}\n",
         "bad6.yaml:2: AnimTinted has no animated property 'fill'"},
        {"slide", nullptr, "slide.yaml:5: no object at 'Glow' below 'A'"},
        {"nothing", nullptr, "S.yaml:3: no animation 'nothing'"},
    };
    for (const Case& c : cases) {
        if (c.data) Write(std::string("animations/") + c.file + ".yaml", c.data);
        // Cleared for each row, so the last line logged below belongs to this scene.
        logged_.clear();
        // The Glow child is there, except in the case that finds it missing.
        const bool withGlow = std::string(c.file) != "slide";
        LoadScene("S", std::string("objects:\n  - name: A\n    Animator: {use: ") + c.file + "}\n" +
                           (withGlow ? "    children: [{name: Glow, AnimTinted: {}}]\n" : ""));
        ASSERT_FALSE(logged_.empty()) << c.message;
        EXPECT_NE(logged_.back().find(c.message), std::string::npos) << logged_.back();
        EXPECT_FALSE(Find("A")) << "nothing of a bad scene is made";
    }
}

}  // namespace
}  // namespace tartlet::testing
