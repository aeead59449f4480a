// Routines, delayed calls and events against the timing rules of the engine's contract.
#include "../EngineFixture.h"

#include "engine/core/Event.h"

namespace tartlet::testing {
namespace {

// Tick and Bump are declared as operations because Invoke and InvokeRepeating find them by name.
class Runner : public Component {
public:
    static void Describe(Schema<Runner>& schema) {
        schema.Operation("Tick", &Runner::Tick);
        schema.Operation("Bump", &Runner::Bump);
    }
    void Tick() { ticks.push_back(Engine::current().time().frameCount); }
    void Bump() { ++bumps; }

    std::vector<std::uint64_t> ticks;
    int bumps = 0;
};
TARTLET_COMPONENT(Runner)

class Routines : public EngineTest {
protected:
    // The object belongs to the scene and owns the component, so the reference must not be used
    // once the object has been destroyed.
    Runner& Make(const std::string& name = "R") {
        Object* object = engine_->scene().CreateObject(name);
        return *object->AddComponent<Runner>();
    }
};

// The coroutine holds only a reference to done, so the caller's variable must outlive the routine.
Routine ManySmallWaits(int& done) {
    for (int i = 0; i < 81; ++i) co_await Seconds(0.01f);
    done = 1;
}

// Each wait of 0.01 s is shorter than a frame of about 0.0167 s. If every wait began afresh at the
// frame that ended the last one, 81 waits would take 81 frames.
TEST_F(Routines, TimedWaitsCarryTheirOvershoot) {
    Runner& runner = Make();
    int done = 0;
    runner.StartRoutine(ManySmallWaits(done));
    int frames = 0;
    // The limit of 200 ends the loop if the routine never finishes.
    while (!done && frames < 200) {
        Frames(1);
        ++frames;
    }
    // 0.81 s at 60 frames a second is 48.6 frames: done in the 49th.
    EXPECT_EQ(frames, 49);
}

Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("after frame");
    co_await EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(Routines, RunsToItsFirstWaitAndNoFirstWaitEndsInItsFrame) {
    Runner& runner = Make();
    std::vector<std::string> log;
    runner.StartRoutine(Steps(log));
    // The body runs inside StartRoutine up to its first wait, so the entry is there before any
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(1);
    // The first wait ends during the frame and the second at the end of that same frame, so one
    // frame is enough for both.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after frame", "end of frame"}));
}

Routine Inner(int& stage) {
    stage = 1;
    co_await Seconds(0.05f);
    stage = 2;
}

// The last wait never comes true, so the routine keeps running until something else ends it.
Routine Outer(int& stage) {
    co_await Inner(stage);
    stage = 3;
    co_await Until([] { return false; });
}

TEST_F(Routines, NestedRoutinesAndDeactivationEndThem) {
    Runner& runner = Make();
    int stage = 0;
    RoutineHandle handle = runner.StartRoutine(Outer(stage));
    // Starting Outer goes straight on into Inner, up to Inner's own wait.
    EXPECT_EQ(stage, 1);
    // The wait of 0.05 s is about three frames, so five leave a margin for rounding.
    Frames(5);
    EXPECT_EQ(stage, 3);
    EXPECT_TRUE(engine_->routines().IsRunning(handle));
    runner.object().SetActive(false);
    // Deactivating the object ends its routines at once, without waiting for a frame.
    EXPECT_FALSE(engine_->routines().IsRunning(handle));
    // Starting on an inactive object logs and does nothing.
    EXPECT_FALSE(runner.StartRoutine(Outer(stage)));
    // Disabling a component stops only its frame calls.
    runner.object().SetActive(true);
    RoutineHandle again = runner.StartRoutine(Outer(stage));
    runner.enabled(false);
    Frames(1);
    EXPECT_TRUE(engine_->routines().IsRunning(again));
}

// The handle is taken by reference because it exists only once StartRoutine has returned. The
// first wait gives the test time to assign it before it is read.
Routine StopsItself(Component& self, RoutineHandle& handle, int& after) {
    co_await NextFrame();
    self.StopRoutine(handle);
    after = 1;  // goes on until its next wait
    co_await NextFrame();
    after = 2;
}

TEST_F(Routines, AStoppedRoutineEndsAtItsNextWait) {
    Runner& runner = Make();
    RoutineHandle handle;
    int after = 0;
    handle = runner.StartRoutine(StopsItself(runner, handle, after));
    Frames(3);
    // Three frames would have been enough to get past the second wait, so a 1 shows that the
    // routine never resumed.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(engine_->routines().IsRunning(handle));
}

// The victim is destroyed at the end of the first frame, so the second wait makes sure that the
// handle is stale when it is used.
Routine Faulty(Ref<Runner> gone) {
    co_await NextFrame();
    co_await NextFrame();
    gone->Bump();
}

TEST_F(Routines, AFaultEndsOnlyThatRoutine) {
    Runner& runner = Make();
    Runner& victim = Make("Victim");
    runner.StartRoutine(Faulty(Ref<Runner>(&victim)));
    engine_->Destroy(&victim.object());
    Frames(2);
    EXPECT_EQ(Log::FaultCount(), 1);
    EXPECT_EQ(engine_->routines().RunningCount(), 0u);
}

TEST_F(Routines, DelayedCallsRunLaterInScaledTimeAndDieWithTheirComponent) {
    Runner& runner = Make();
    runner.Invoke("Tick", 0);
    EXPECT_TRUE(runner.ticks.empty()) << "never inside the call";
    Frames(1);
    EXPECT_EQ(runner.ticks.size(), 1u);
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. 31 frames last about 0.517 s, which keeps
    // the fifth call clear of rounding and the sixth out of reach.
    runner.InvokeRepeating("Bump", 0.1f, 0.1f);
    runner.object().SetActive(false);  // still fires on an inactive object
    Frames(31);                        // a little over 0.5 s
    EXPECT_EQ(runner.bumps, 5);
    EXPECT_TRUE(runner.IsInvoking("Bump"));
    runner.CancelInvoke("Bump");
    EXPECT_FALSE(runner.IsInvoking());
    // An unknown name is a fault at the call itself, not when the delay runs out. SendMessage, by
    // contrast, passes over such a name.
    EXPECT_FALSE(engine_->Guard("test", [&] { runner.Invoke("NoSuchOperation", 1); }));
}

TEST_F(Routines, TimeScaleAboveOneRunsSeveralOrdinarySteps) {
    Runner& runner = Make();
    runner.InvokeRepeating("Tick", 0, 0.001f);
    engine_->time().timeScale = 2.5f;
    Frames(2);  // 2 steps, then 3 (the fraction carries)
    EXPECT_EQ(engine_->time().frameCount, 5u);
    // Unscaled time counts the two real frames, not the five steps run inside them.
    EXPECT_NEAR(engine_->time().unscaledTime, 2 * kStep, 1e-6);
    engine_->time().timeScale = 0;
    Frames(1);
    EXPECT_EQ(engine_->time().deltaTime, 0.0f);
}

TEST_F(Routines, EventsTolerateListenersThatComeAndGo) {
    Event<int> event;
    std::vector<std::string> heard;
    Runner& owner = Make();
    // Declared ahead because the first listener captures it by reference. It gets its real value
    // below, before the first raise.
    ListenerId second = 0;
    event.Add([&](int value) {
        heard.push_back("first " + std::to_string(value));
        event.Remove(second);                              // removed mid-event: not called
        event.Add([&](int) { heard.push_back("late"); });  // added mid-event: next raise
    });
    second = event.Add([&](int) { heard.push_back("second"); });
    event.Add([&](int) { heard.push_back("owned"); }, &owner);
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "owned"}));
    engine_->Destroy(&owner.object());
    Frames(1);
    heard.clear();
    // The owned listener went with its owner, and the one added during the first raise is now
    // heard. Another is added during this raise and has to wait in its turn.
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "late"}));
    // By identity: an owner and a member function.
    Event<> plain;
    plain.Add(&Make("X"), &Runner::Bump);
    EXPECT_EQ(plain.Count(), 1u);
    Runner* x = engine_->scene().Find("X")->GetComponent<Runner>();
    // No id is needed: the same owner and member function that were added find the listener again.
    plain.Remove(x, &Runner::Bump);
    EXPECT_EQ(plain.Count(), 0u);
}

}  // namespace
}  // namespace tartlet::testing
