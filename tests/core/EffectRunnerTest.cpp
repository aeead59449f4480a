// The effect runner's timing: sequences, effects that run alongside, loops, finishing and the
// ways effects reach a runner.
#include "CoreFixture.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxContainer.h"
#include "engine/core/Values.h"

namespace tartlet::testing {
namespace {

using Fx::EffectProc;
using Fx::LoopType;

/// An effect that writes what happens to it into a shared journal.
class Probe : public Fx::Effect {
public:
    // The callback captures a raw this, which is sound because the callback is stored in the probe
    // itself and goes when the probe goes. The journal is held by reference, so several probes
    // write into one list and their order against each other can be compared.
    Probe(std::string name, Object* target, float time, std::vector<std::string>& journal)
        : Effect(target, time), name_(std::move(name)), journal_(journal) {
        onComplete = [this] { journal_.push_back(name_ + " complete"); };
    }
    void Start() override {
        Effect::Start();
        journal_.push_back(name_ + " start");
    }
    // The base class moves the time on first, so coef() is read after the step. A completion
    // raised inside Effect::Update is therefore journaled before this step's "apply" line.
    void Update(float dt) override {
        Effect::Update(dt);
        journal_.push_back(name_ + " apply " + FloatText(coef()));
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class EffectRunner : public CoreTest {
protected:
    EffectRunner() {
        object_ = engine_->scene().CreateObject("Piece");
        runner_ = object_->AddComponent<EffectProc>();
    }

    // Queues a probe that targets the runner's own object. isNext is set before the runner sees
    // the effect, and the returned pointer lets a test read a probe that the runner has already
    // dropped from its list.
    std::shared_ptr<Probe> Add(const std::string& name, float time, bool isNext = false) {
        auto probe = std::make_shared<Probe>(name, object_, time, journal_);
        probe->isNext = isNext;
        runner_->AddEffect(probe);
        return probe;
    }

    Object* object_;
    EffectProc* runner_;
    std::vector<std::string> journal_;
};

TEST_F(EffectRunner, TheNextEffectStartsInTheStepThatCompletesThePreviousWithTheWholeStep) {
    auto a = Add("A", 0.2f);
    auto b = Add("B", 0.2f);
    // A stands at 0.15 of 0.2 after this step. The second step takes it to 0.3, past its end, so B
    // starts there and is given the full 0.15 and not the 0.3 - 0.2 = 0.1 that A did not need.
    runner_->UpdateEffects(0.15f);
    EXPECT_FLOAT_EQ(a->lifeTime(), 0.15f);
    EXPECT_FALSE(b->isStart);
    runner_->UpdateEffects(0.15f);
    EXPECT_TRUE(a->isComplete());
    EXPECT_FLOAT_EQ(b->lifeTime(), 0.15f) << "not the 0.1 left over by A";
    EXPECT_EQ(runner_->effects().size(), 1u);
    // B reaches 0.3 of 0.2 and completes. With nothing queued behind it, the list is empty.
    runner_->UpdateEffects(0.15f);
    EXPECT_FALSE(runner_->haveFx());
}

TEST_F(EffectRunner, AMarkedEffectLetsTheNextRunAlongsideAndTheRestWaits) {
    // The mark belongs to the effect in front: A marked lets B start beside it, while the unmarked
    // B holds C back until B is done.
    auto a = Add("A", 0.5f, true);
    auto b = Add("B", 0.2f);
    auto c = Add("C", 0.2f);
    runner_->UpdateEffects(0.1f);
    EXPECT_TRUE(a->isStart && b->isStart);
    EXPECT_FALSE(c->isStart);
    runner_->UpdateEffects(0.1f);  // B completes: C starts in this step while A still runs
    EXPECT_FLOAT_EQ(c->lifeTime(), 0.1f);
    EXPECT_FLOAT_EQ(a->lifeTime(), 0.2f);

    // When the marked one completes first, B moves to the head and C still waits for it.
    runner_->ClearEffects();
    // The first step ends A2 at 0.1 while B2 has had the same 0.1. The second step brings B2 to
    // 0.2 of 0.3, so C2 must not have started.
    auto first = Add("A2", 0.1f, true);
    auto head = Add("B2", 0.3f);
    auto waiting = Add("C2", 0.1f);
    runner_->UpdateEffects(0.1f);
    runner_->UpdateEffects(0.1f);
    EXPECT_TRUE(first->isComplete());
    EXPECT_FLOAT_EQ(head->lifeTime(), 0.2f);
    EXPECT_FALSE(waiting->isStart);
}

TEST_F(EffectRunner, EffectsOfNoDurationAllCompleteInOneStepAtTheirEnd) {
    for (const char* name : {"A", "B", "C"}) Add(name, 0);
    // Even a step of zero seconds has to finish the whole queue, and a duration of zero must give
    // a coefficient of 1 and not the result of a division by zero.
    runner_->UpdateEffects(0);
    EXPECT_FALSE(runner_->haveFx());
    EXPECT_EQ(journal_, (std::vector<std::string>{"A start", "A complete", "A apply 1", "B start", "B complete",
                                                  "B apply 1", "C start", "C complete", "C apply 1"}))
        << "onComplete runs before the end value is applied";
}

TEST_F(EffectRunner, DoneEffectsFinishesWaitingEffectsTooAndEmptiesTheList) {
    Add("A", 1);
    Add("B", 1);
    runner_->UpdateEffects(0.5f);
    // Drops the lines of the half step, so the journal holds only what DoneEffects does. B, which
    // has had no step yet, still goes through its start, its completion and its end value.
    journal_.clear();
    runner_->DoneEffects();
    EXPECT_EQ(journal_, (std::vector<std::string>{"A complete", "A apply 1", "B start", "B complete", "B apply 1"}));
    EXPECT_FALSE(runner_->haveFx());
}

TEST_F(EffectRunner, PingPongPlaysEvenPassesBackwardsAndLoopsWrapOnceAStep) {
    auto pingPong = Add("P", 1);
    pingPong->loopType = LoopType::PingPong;
    std::vector<float> coefs;
    // Eight steps of 0.25 make two passes of one second: up to 1, then back down to 0. Quarters
    // are exact in a float, which is why the vectors can be compared with plain equality.
    for (int i = 0; i < 8; ++i) {
        runner_->UpdateEffects(0.25f);
        coefs.push_back(pingPong->coef());
    }
    EXPECT_EQ(coefs, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
    // Landing exactly on the end of a pass does not begin the next one: the fourth step reads 1,
    // not a wrapped value, and after the eighth the second pass is still the current one.
    EXPECT_EQ(pingPong->repeat, 2);
    EXPECT_TRUE(runner_->haveFx()) << "looping effects never complete";

    runner_->ClearEffects();
    auto loop = Add("L", 1);
    loop->loopType = LoopType::Loop;
    // One wrap takes 1 from 2.5 and leaves 1.5, so a coefficient may exceed 1. The next step gives
    // 1.5 + 0.1 = 1.6, wraps again to 0.6 and brings the count to 3.
    runner_->UpdateEffects(2.5f);
    EXPECT_FLOAT_EQ(loop->coef(), 1.5f) << "one wrap a step, even when the step is longer";
    runner_->UpdateEffects(0.1f);
    EXPECT_FLOAT_EQ(loop->coef(), 0.6f);
    EXPECT_EQ(loop->repeat, 3);
}

TEST_F(EffectRunner, TargetNamePicksTheFirstDirectChildOfThatName) {
    Object* grand = engine_->scene().CreateObject("Other", object_);
    engine_->scene().CreateObject("Deep", grand);
    Object* first = engine_->scene().CreateObject("Icon", object_);
    engine_->scene().CreateObject("Icon", object_);
    // Marked so that both probes start in the single zero step below. The names are set after
    // queueing, which works because the target is looked up no earlier than the effect's start.
    auto named = Add("A", 1, true);
    named->targetName = "Icon";
    auto deep = Add("B", 1);
    deep->targetName = "Deep";
    runner_->UpdateEffects(0);
    EXPECT_EQ(named->target(), first);
    // A name that is not found leaves the target the effect was built with, here object_, and does
    // not clear it.
    EXPECT_EQ(deep->target(), object_) << "only direct children are searched";
}

TEST_F(EffectRunner, AOnceContainerFeedsItsListAgainWhenItsTimeRunsOut) {
    // The container lasts 0.15 and P 0.1. The first step of 0.1 starts the container, which puts P
    // behind itself in the runner's list. The second step takes the container to 0.2, past its
    // end.
    auto container = std::make_shared<Fx::FxContainer>(object_, 0.15f);
    auto inner = std::make_shared<Probe>("P", object_, 0.1f, journal_);
    container->list.push_back(inner);
    runner_->AddEffect(container);
    runner_->UpdateEffects(0.1f);
    EXPECT_EQ(runner_->effects().size(), 2u) << "filled at its start; P waits behind it";
    runner_->UpdateEffects(0.1f);
    // The container completes and feeds P a second time; P runs twice in this step, started once.
    EXPECT_EQ(journal_, (std::vector<std::string>{"P start", "P complete", "P apply 1", "P complete", "P apply 1"}));
    EXPECT_FALSE(runner_->haveFx());
}

TEST_F(EffectRunner, TheMessageAddEffectReachesTheFirstRunnerOfAnActiveObject) {
    auto second = object_->AddComponent<EffectProc>();
    auto fx = std::make_shared<Probe>("A", object_, 1, journal_);
    EffectProc::SendAddEffect(*object_, fx);
    ASSERT_EQ(runner_->effects().size(), 1u);
    EXPECT_EQ(runner_->effects()[0], fx);
    EXPECT_FALSE(second->haveFx());

    // The message is not delivered to an inactive object, so B is not queued and the count stays
    // at the one effect added before.
    object_->SetActive(false);
    EffectProc::SendAddEffect(*object_, std::make_shared<Probe>("B", object_, 1, journal_));
    EXPECT_EQ(runner_->effects().size(), 1u);
}

TEST_F(EffectRunner, FramesAdvanceScaledOrUnscaledTimeAndStopForAnInactiveObject) {
    auto scaled = Add("S", 10);
    Object* other = engine_->scene().CreateObject("Board");
    auto* unscaledRunner = other->AddComponent<EffectProc>();
    unscaledRunner->unscaled = true;
    // Both effects last 10 seconds, far longer than the few frames played, so neither completes
    // and lifeTime() shows plainly how much time each runner passed on.
    auto unscaled = std::make_shared<Probe>("U", other, 10, journal_);
    unscaledRunner->AddEffect(unscaled);

    // A scale of zero freezes the scaled runner completely, while the unscaled one still receives
    // the full step of each of the three frames.
    engine_->time().timeScale = 0;
    Frames(3);
    EXPECT_EQ(scaled->lifeTime(), 0);
    EXPECT_NEAR(unscaled->lifeTime(), 3 * kStep, 1e-5f);

    engine_->time().timeScale = 1;
    Frames(1);
    EXPECT_NEAR(scaled->lifeTime(), kStep, 1e-5f);
    // The frame after this still runs, but the runner of an inactive object gets no time, so the
    // effect keeps the one step it had.
    object_->SetActive(false);
    Frames(1);
    EXPECT_NEAR(scaled->lifeTime(), kStep, 1e-5f);
}

}  // namespace
}  // namespace tartlet::testing
