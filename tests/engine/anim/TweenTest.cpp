// Tweens: easing, loops, killing, targets that go away, real time, and sequences.
#include "AnimationFixture.h"

namespace tartlet::testing {
namespace {

constexpr float kFrame = 1.0f / 16;  // exact in binary, so sums of frames are exact

class Tweening : public AnimationTest {
protected:
    Object& Box(const std::string& name = "Box") { return *engine_->scene().CreateObject(name); }
};

// The loop covers the eases up to InOutBounce, so an ease declared after it would go untested. The
// ends are compared exactly, not nearly, because a finished tween has to land on its target value.
TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    // The input 0.5 lies in the second bounce: 7.5625 * (0.5 - 1.5 / 2.75)² + 0.75 = 0.015625 +
    // 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 0.5f), 0.765625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f) << "back overshoots its end on the way";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(Tweening, YoyoRestartAndEndlessLoops) {
    float yoyo = -1, restart = -1, endless = -1;
    int completed = 0;
    Tween a = tweens_->Value(0, 10, 1, [&](float v) { yoyo = v; })
                  .Easing(Ease::Linear)
                  .Loops(3, LoopType::Yoyo)
                  .OnComplete([&] { ++completed; });
    tweens_->Value(0, 10, 1, [&](float v) { restart = v; }).Easing(Ease::Linear).Loops(2);
    Tween c = tweens_->Value(0, 10, 1, [&](float v) { endless = v; })
                  .Easing(Ease::Linear)
                  .Loops(Tween::kEndless, LoopType::Yoyo);
    // The total is passes times length, 3 * 1 s. An endless tween has no total and reports -1.
    EXPECT_FLOAT_EQ(a.TotalDuration(), 3);
    EXPECT_FLOAT_EQ(c.TotalDuration(), -1);

    // A quarter of the second pass is done: yoyo has come back from 10 to 7.5, restart has begun
    // again and reached 2.5.
    Run(1.25f, kFrame);
    EXPECT_FLOAT_EQ(yoyo, 7.5f) << "the second pass runs back";
    EXPECT_FLOAT_EQ(restart, 2.5f) << "the second pass starts again";
    // At 2.25 s yoyo is in its third pass, forward again. Restart used up its two passes at 2 s
    // and holds its end value.
    Run(1.0f, kFrame);
    EXPECT_FLOAT_EQ(yoyo, 2.5f);
    EXPECT_FLOAT_EQ(restart, 10);
    Run(1.0f, kFrame);
    EXPECT_FLOAT_EQ(yoyo, 10) << "three passes end forward";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(tweens_->Count(), 1) << "only the endless tween is left";
    // Odd passes run forward and even ones back, so a quarter into the eleventh gives 2.5 and not
    // 7.5.
    Run(7.0f, kFrame);
    EXPECT_FLOAT_EQ(endless, 2.5f) << "at 10.25 s: the eleventh pass, forward";
    EXPECT_TRUE(c.IsActive());
}

TEST_F(Tweening, KillStopsWhereItIsOrCompletesFirst) {
    Object& box = Box();
    std::vector<std::string> calls;
    Tween move = tweens_->Move(box, {100, 0, 0}, 1)
                     .Easing(Ease::Linear)
                     .OnComplete([&] { calls.push_back("complete"); })
                     .OnKill([&] { calls.push_back("kill"); });
    Run(0.5f, kFrame);
    // A plain Kill calls OnKill but not OnComplete, and leaves the box at the 50 it had reached.
    move.Kill();
    EXPECT_FLOAT_EQ(box.localPosition().x, 50);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
    Run(0.5f, kFrame);
    EXPECT_FLOAT_EQ(box.localPosition().x, 50);
    move.Kill(true);  // an ended tween's handle is harmless
    move.Easing(Ease::OutBack);

    calls.clear();
    Tween back = tweens_->Move(box, {0, 0, 0}, 1)
                     .Easing(Ease::Linear)
                     .OnComplete([&] { calls.push_back("complete"); })
                     .OnKill([&] { calls.push_back("kill"); });
    Run(0.25f, kFrame);
    // A quarter of the way from 50 to 0 is 37.5. This also shows that the calls on the ended
    // handle did nothing, since completing that move would have put the box at 100.
    EXPECT_FLOAT_EQ(box.localPosition().x, 37.5f) << "it starts from where the object is";
    // Kill(true) puts the box at its end value within the call, with no frame in between, then
    // reports complete before kill.
    back.Kill(true);
    EXPECT_FLOAT_EQ(box.localPosition().x, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));

    Tween pulse = tweens_->Scale(box, 2.0f, 1).Easing(Ease::Linear).Loops(Tween::kEndless);
    Run(0.5f, kFrame);
    EXPECT_FLOAT_EQ(box.localScale().x, 1.5f);
    pulse.Kill(true);
    EXPECT_FLOAT_EQ(box.localScale().x, 2) << "an endless tween completes its pass";
    EXPECT_EQ(tweens_->Count(), 0);
}

// A tween can end with its target, as the move and the rotation of the box do, or with an owner
// named by hand, which a value tween needs because it has no target of its own.
TEST_F(Tweening, ATweenWhoseTargetOrOwnerIsDestroyedEndsQuietly) {
    Object& box = Box();
    Object& owner = Box("Owner");
    auto* probe = owner.AddComponent<AnimProbe>();
    int callbacks = 0;
    tweens_->Move(box, {100, 0, 0}, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    tweens_->Rotate(box, 90, 1);
    // The setter holds a bare pointer to the probe. Owner ties the tween to that component;
    // without it the setter would still be called after the component is destroyed.
    tweens_->Value(0, 1, 1, [probe](float) { probe->Ping(); }).Owner(*probe).OnKill([&] { ++callbacks; });
    Run(0.25f, kFrame);
    engine_->Destroy(&box);
    engine_->Destroy(&owner);
    Run(1.0f, kFrame);
    // Neither OnComplete nor OnKill runs when a target or owner goes away, so callbacks cannot be
    // relied on for cleanup in that case.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens_->Count(), 0);
    EXPECT_EQ(Log::FaultCount(), 0);

    Object& other = Box("Other");
    tweens_->Move(other, {1, 0, 0}, 1);
    tweens_->Scale(other, 2.0f, 1);
    tweens_->Value(0, 1, 1, [](float) {});
    // The move and the scale act on the object and are counted; the value tween has no target and
    // stays.
    EXPECT_EQ(tweens_->KillOf(other), 2);
    EXPECT_EQ(tweens_->Count(), 1);
}

TEST_F(Tweening, UnscaledTweensRunAtTimeScaleZero) {
    float real = -1, scaled = -1;
    tweens_->Value(0, 10, 1, [&](float v) { real = v; }).Easing(Ease::Linear).Unscaled();
    tweens_->Value(0, 10, 1, [&](float v) { scaled = v; }).Easing(Ease::Linear);
    engine_->time().timeScale = 0;
    Run(0.5f, kFrame);
    // Half a second of real time moves the unscaled tween halfway. The other has been given its
    // start value, 0 and no longer -1, but gets no further.
    EXPECT_FLOAT_EQ(real, 5);
    EXPECT_FLOAT_EQ(scaled, 0);
}

TEST_F(Tweening, ASequencePlacesTweensIntervalsAndCallbacksOnOneTimeline) {
    Object& box = Box();
    float value = -1;
    std::vector<std::string> log;
    TweenSequence sequence = tweens_->Sequence();
    // Append starts at the current end, Join starts together with the tween appended last, and
    // Insert takes an absolute time. That gives move and scale 0 to 1 s, a pause to 1.5 s, the
    // callback there, the second move 1.5 to 2.5 s, and the value 0.25 to 0.75 s.
    sequence.Append(tweens_->Move(box, {100, 0, 0}, 1).Easing(Ease::Linear))
        .Join(tweens_->Scale(box, 2.0f, 1).Easing(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(tweens_->Move(box, {100, 50, 0}, 1).Easing(Ease::Linear))
        .Insert(0.25f, tweens_->Value(0, 1, 0.5f, [&](float v) { value = v; }).Easing(Ease::Linear));
    sequence.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(tweens_->Count(), 1) << "the placed tweens belong to the sequence";

    Run(0.5f, kFrame);
    EXPECT_EQ(box.localPosition(), glm::vec3(50, 0, 0));
    EXPECT_FLOAT_EQ(box.localScale().x, 1.5f);
    // The inserted tween began at 0.25 s and lasts 0.5 s, so at 0.5 s it is half done.
    EXPECT_FLOAT_EQ(value, 0.5f);
    Run(0.5f, kFrame);
    EXPECT_EQ(box.localPosition(), glm::vec3(100, 0, 0));
    EXPECT_FLOAT_EQ(value, 1);
    Run(0.5f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"callback"}));
    Run(0.5f, kFrame);
    // Halfway through the second move x is still 100. Had its start been taken when the tween was
    // made, with the box at 0, x would be 50 here.
    EXPECT_EQ(box.localPosition(), glm::vec3(100, 25, 0)) << "the second move starts where the first ended";
    Run(0.5f, kFrame);
    EXPECT_EQ(box.localPosition(), glm::vec3(100, 50, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace tartlet::testing
