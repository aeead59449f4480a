// Effect kinds on real scene objects: transforms, colours, counters, flights and one-shots.
#include "CoreFixture.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxColours.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/fx/UIEffects.h"
#include "core/pool/Spawner.h"
#include "engine/anim/Animatable.h"
#include "engine/data/Readers.h"

#include <glm/vec4.hpp>

#include <set>

namespace tartlet::testing {
namespace {

using Fx::EffectProc;

/// A coloured picture, as sprites and images expose their colour to animation.
class TintProbe : public Component, public Animatable {
public:
    static void Describe(Schema<TintProbe>&) {}
    // An unknown property changes nothing and returns false, so the caller can tell that no
    // channel was driven.
    bool SetAnimated(std::string_view property, float value) override {
        float* channel = Channel(property);
        if (channel) *channel = value;
        return channel != nullptr;
    }
    std::optional<float> GetAnimated(std::string_view property) const override {
        // The cast lets reading and writing share one lookup; Channel itself modifies nothing, and
        // the pointer is only read here.
        float* channel = const_cast<TintProbe*>(this)->Channel(property);
        return channel ? std::optional(*channel) : std::nullopt;
    }
    glm::vec4 colour{1};

private:
    float* Channel(std::string_view property) {
        static constexpr std::string_view names[] = {"color.r", "color.g", "color.b", "color.a"};
        // The order of the names must match the vector's components: index 0 is red and index 3 is
        // alpha.
        for (int i = 0; i < 4; ++i) {
            if (property == names[i]) return &colour[i];
        }
        return nullptr;
    }
};
TARTLET_COMPONENT(TintProbe)

/// A number label with the text property pair.
class LabelProbe : public Component {
public:
    static void Describe(Schema<LabelProbe>&) {}
    const std::string& text() const { return text_; }
    void text(std::string value) {
        text_ = std::move(value);
        // Each write is logged, repeats included, so a test can check the whole sequence and not
        // just the last text.
        shown.push_back(text_);
    }
    std::vector<std::string> shown;

private:
    std::string text_;
};
TARTLET_COMPONENT(LabelProbe)

class EffectKinds : public CoreTest {
protected:
    EffectKinds() {
        object_ = engine_->scene().CreateObject("Piece");
        runner_ = object_->AddComponent<EffectProc>();
    }

    // The effect is queued before the test fills in its fields. That works because nothing runs
    // until the next UpdateEffects or DoneEffects. The returned pointer shares ownership, so an
    // effect can still be inspected after the runner has finished with it.
    template <typename Kind, typename... Args>
    std::shared_ptr<Kind> Make(Args&&... args) {
        auto fx = std::make_shared<Kind>(std::forward<Args>(args)...);
        runner_->AddEffect(fx);
        return fx;
    }

    Object* object_;
    EffectProc* runner_;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(EffectKinds, ToEffectsStartFromWhereTheObjectIsWhenTheyStart) {
    object_->localScale(glm::vec3(2));
    auto shrink = Make<Fx::FxScaleTo>(object_, 0.2f);
    shrink->to = glm::vec3(0);
    // Half of 0.2 s takes the scale from 2 halfway to 0, which is 1.
    runner_->UpdateEffects(0.1f);
    ExpectNear(object_->localScale(), glm::vec3(1), "halfway from the present scale");
    runner_->DoneEffects();
    ExpectNear(object_->localScale(), glm::vec3(0), "Done sets the end at once");

    // A move made early but queued behind another starts where that one left the object.
    object_->position({0, 0, 0});
    auto first = Make<Fx::FxMove>(object_, 0.1f);
    first->from = {0, 0, 0};
    first->to = {4, 0, 0};
    // The object still stands at the origin when this move is made. A start value read now would
    // be (0, 0, 0) and not the (4, 0, 0) checked below.
    auto second = Make<Fx::FxMoveTo>(object_, 1);
    second->to = {4, 2, 0};
    runner_->UpdateEffects(0);
    runner_->UpdateEffects(0.1f);  // the first completes; the second starts in this step
    EXPECT_EQ(second->from, glm::vec3(4, 0, 0));
    // The second move already received the 0.1 s step in which it started. With 0.4 s more it is
    // at 0.5 of its 1 s, so y is 1 on the way from 0 to 2.
    runner_->UpdateEffects(0.4f);
    ExpectNear(object_->position(), {4, 1, 0}, "halfway through the second move");
}

TEST_F(EffectKinds, AMoveCompletesBeforeItPlacesItsEndAndUpdateZeroShowsTheStart) {
    // A place on neither end of the move, so that the jump to the start value can be seen.
    object_->position({9, 9, 0});
    auto move = Make<Fx::FxMove>(object_, 0.2f);
    move->from = {1, 0, 0};
    move->to = {3, 0, 0};
    glm::vec3 seenAtComplete(-1);
    // Code that runs on completion must not expect the end position yet: here it still sees the
    // position from the previous step.
    move->onComplete = [&] { seenAtComplete = object_->position(); };
    runner_->UpdateEffects(0);
    ExpectNear(object_->position(), {1, 0, 0}, "a step of 0 applies the start values");
    runner_->UpdateEffects(0.2f);
    ExpectNear(seenAtComplete, {1, 0, 0}, "onComplete runs before the end value");
    ExpectNear(object_->position(), {3, 0, 0}, "then the end value");
}

TEST_F(EffectKinds, RotationsWorkInWorldOrLocalDegrees) {
    Object* child = engine_->scene().CreateObject("Child", object_);
    object_->localEuler({0, 0, 90});
    auto world = Make<Fx::FxRotate>(child, 1);
    world->from = {0, 0, 0};
    world->to = {0, 0, 180};
    // Halfway the world angle is 90. The parent already supplies 90 of it, which leaves 0 for the
    // child's local angle.
    runner_->UpdateEffects(0.5f);
    EXPECT_NEAR(child->localEuler().z, 0, 1e-3f) << "world 90 under a parent turned by 90";
    auto turn = Make<Fx::FxRotateTo>(child, 1);
    turn->isLocal = true;
    turn->to = {0, 0, 270};
    // The world turn is only half done and the local one waits behind it. DoneEffects finishes
    // them in order, so the local 270 is what remains.
    runner_->DoneEffects();
    EXPECT_NEAR(child->localEuler().z, 270, 1e-3f);
}

TEST_F(EffectKinds, ColourEffectsDriveTheSpritesColourAndFadesKeepItsTint) {
    auto* sprite = object_->AddComponent<TintProbe>();
    sprite->colour = {0.2f, 0.4f, 0.6f, 1};
    // With false the picture fades out: after a quarter of the second alpha is 0.75. Red goes back
    // to 0.2, the tint held since the fade was made, although the sprite was set to white in
    // between.
    Make<Fx::FxFade>(*sprite, 1, false);
    sprite->colour = {1, 1, 1, 1};  // a change after the fade was made is not kept
    runner_->UpdateEffects(0.25f);
    EXPECT_NEAR(sprite->colour.r, 0.2f, 1e-6f);
    EXPECT_NEAR(sprite->colour.b, 0.6f, 1e-6f);
    EXPECT_NEAR(sprite->colour.a, 0.75f, 1e-6f);
    runner_->DoneEffects();
    EXPECT_EQ(sprite->colour.a, 0);

    auto tint = Make<Fx::FxSpriteColor>(object_, 1, glm::vec4(0, 0, 0, 1), glm::vec4(1, 0.5f, 0, 1));
    // At half time this curve is already above 1, so red, running from 0 to 1, would pass its end
    // value without the clamp.
    tint->transitionFunction = Fx::Transitions::easeOutBack;
    runner_->UpdateEffects(0.5f);
    EXPECT_FLOAT_EQ(sprite->colour.r, 1) << "colours clamp where back curves overshoot";
    // The tint has half of its second left, so the runner still holds it when it next steps
    // without a sprite.
    engine_->Destroy(sprite);
    Frames(1);
    runner_->UpdateEffects(0.1f);  // the sprite is gone: the step is skipped, not a fault
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(EffectKinds, ACounterReadsTheLabelAndWritesWholeNumbersUntilItsEnd) {
    auto* label = object_->AddComponent<LabelProbe>();
    label->text("250");
    // The setter logged the starting text as well; clearing keeps the list to what the counter
    // writes.
    label->shown.clear();
    auto count = Make<Fx::UICounterFx>(*label, 1.0f, 0);
    count->transitionFunction = Fx::Transitions::easeOut;
    // The curve leaves the cube of the remaining time: 250 times 0.75 cubed is 105.47, shown as
    // 105, then 31.25 and 3.9 give 31 and 3. Fractions are cut off, not rounded.
    for (int i = 0; i < 4; ++i) runner_->UpdateEffects(0.25f);
    EXPECT_EQ(label->shown, (std::vector<std::string>{"105", "31", "3", "0"})) << "fast first, then slowly";

    label->text("oops");
    Make<Fx::UICounterFx>(*label, 1.0f, 100);
    // 0.999 of the way to 100 is 99.9, which is cut to 99, so 100 cannot appear early.
    runner_->UpdateEffects(0.999f);
    EXPECT_EQ(label->text(), "99") << "a label without a number counts from 0; the end only at the end";
}

TEST_F(EffectKinds, TurnActiveSwitchesWhenItsTimeIsUp) {
    // The marker is a child and the runner sits on its parent, so the runner keeps working while
    // the marker is switched off.
    Object* marker = engine_->scene().CreateObject("Marker", object_);
    auto off = Make<Fx::FxTurnActive>(marker, 0.3f);
    off->active = false;
    runner_->UpdateEffects(0.1f);
    runner_->UpdateEffects(0.1f);
    EXPECT_TRUE(marker->activeSelf());
    runner_->UpdateEffects(0.1f);
    EXPECT_FALSE(marker->activeSelf());

    auto on = Make<Fx::FxTurnActive>(marker, 5);
    // The five seconds are never waited for: DoneEffects has to apply the switch itself and not
    // merely drop the effect.
    on->active = true;
    runner_->DoneEffects();
    EXPECT_TRUE(marker->activeSelf()) << "Done switches at once";
}

TEST_F(EffectKinds, ASplineAtUniformSpeedRunsAlongItsSegmentsButSkipsItsLastStep) {
    auto flight = Make<Fx::FxMoveSpline>(object_, 1);
    flight->uniformSpeed = true;
    flight->points = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    object_->position({7, 7, 0});
    runner_->UpdateEffects(0);
    // Each entry is the path length up to that point: 0, then 1, then 1 + 3 = 4. Half the time is
    // thus 2 units, the whole first segment and 1 unit of the second, which is (1, 1, 0).
    EXPECT_EQ(flight->distances, (std::vector<float>{0, 1, 4}));
    ExpectNear(object_->position(), {0, 0, 0}, "placed on the first point at its start");
    runner_->UpdateEffects(0.5f);
    ExpectNear(object_->position(), {1, 1, 0}, "2 of 4 units along");
    runner_->UpdateEffects(0.5f);
    ExpectNear(object_->position(), {1, 1, 0}, "at coef 1 no segment lies beyond: not moved");
}

TEST_F(EffectKinds, ATurningFlightPointsItsUpDirection210DegreesFromItsMotion) {
    auto flight = Make<Fx::FxMoveSpline>(object_, 1);
    flight->uniformSpeed = true;
    flight->rotate = true;
    flight->points = {{1, 0, 0}, {3, 0, 0}};
    runner_->UpdateEffects(0);
    runner_->UpdateEffects(0.5f);  // a step this long turns all the way
    // Up points to 90 degrees when the object is not turned. To bring it to 210 degrees from a
    // motion along +x the object turns by 210 - 90 = 120.
    EXPECT_NEAR(object_->localEuler().z, 120, 1e-3f) << "moving along +x, up points 210 degrees round";
}

TEST_F(EffectKinds, ASmoothSplinePassesThroughEveryPoint) {
    auto flight = Make<Fx::FxMoveSpline>(object_, 2);
    flight->points = {{1, 1, 0}, {3, 2, 0}, {4, 5, 0}};
    object_->position({7, 7, 0});
    runner_->UpdateEffects(0);
    ExpectNear(object_->position(), {1, 1, 0}, "first point");
    // Three points make two stretches over 2 s, so each whole second lands exactly on a point.
    // Unlike the uniform flight, this one also places the last point.
    runner_->UpdateEffects(1);
    ExpectNear(object_->position(), {3, 2, 0}, "middle point");
    runner_->UpdateEffects(1);
    ExpectNear(object_->position(), {4, 5, 0}, "last point");

    // A point at exactly the origin reads as "no position": that step leaves the object be.
    runner_->DoneEffects();
    auto across = Make<Fx::FxMoveSpline>(object_, 2);
    across->points = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    runner_->UpdateEffects(0);
    // Half of the 2 s falls exactly on the middle point, the origin, so the object keeps the
    // position of the step before.
    runner_->UpdateEffects(1);
    ExpectNear(object_->position(), {-1, 0, 0}, "the origin is skipped");
}

TEST_F(EffectKinds, AnArcBendsToEitherSideByHalfItsLength) {
    std::set<float> sides;
    // The side is drawn at random, so many seeds are tried until both have turned up. The set
    // keeps one entry per distinct height and would expose any third value.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        engine_->random().Seed(seed);
        Fx::FxMoveSpline arc(object_, 1);
        arc.from = {0, 0, 0};
        arc.to = {2, 0, 0};
        // The arc is stepped directly, without the runner; its first step builds pts. From 0 to 2
        // the length is 2, so the middle point lies at x 1 and half the length, 1, above or below.
        // It has index 2 because a mirrored point precedes the start.
        arc.Update(0);
        ASSERT_EQ(arc.pts.size(), 5u);  // the three points and one mirrored beyond each end
        EXPECT_NEAR(arc.pts[2].x, 1, 1e-6f);
        sides.insert(arc.pts[2].y);
    }
    EXPECT_EQ(sides, (std::set<float>{-1, 1}));
}

TEST_F(EffectKinds, AFlightToAMovingTargetLandsAtItsOffset) {
    Object* goal = engine_->scene().CreateObject("Goal");
    goal->position({4, 2, 0});
    auto flight = Make<Fx::FxMoveToTransformRandomize>(object_, 1);
    flight->StartPos = {0, 0, 0};
    flight->TargetTransform = goal;
    flight->VerticalOffset = 0.5f;
    // The goal plus its offset is (4, 2.5), and half of that from the origin is (2, 1.25).
    runner_->UpdateEffects(0.5f);
    ExpectNear(object_->position(), {2, 1.25f, 0}, "halfway");
    // The target is read again in each step: the end becomes (6, 2.5) although the flight began
    // towards x 4.
    goal->position({6, 2, 0});
    runner_->UpdateEffects(0.5f);
    ExpectNear(object_->position(), {6, 2.5f, 0}, "the end follows the target");
}

TEST_F(EffectKinds, OneShotsActAtTheirStartAndHoldTheirPlace) {
    // The template goes into the temporary folder, which is searched along with the shipped
    // assets.
    Write("templates/fx/Spark.yaml", "name: Spark\nEffectProc: {}\n");
    // The pool must exist before Spawner::Instantiate is called, as that is a static call that
    // works through it.
    engine_->scene().CreateObject("Pool")->AddComponent<Spawner>();
    Object* spark = Spawner::Instantiate(TemplateName{"fx/Spark"});
    ASSERT_TRUE(spark);
    auto* sparkRunner = spark->GetComponent<EffectProc>();
    sparkRunner->AddEffect(std::make_shared<Fx::FxDestroySpawner>(spark, 1));
    sparkRunner->UpdateEffects(0);
    EXPECT_FALSE(spark->activeSelf()) << "back in the pool as soon as it starts";
    // The time given to this effect delays nothing about the return to the pool; it only keeps the
    // runner's queue occupied.
    EXPECT_TRUE(sparkRunner->haveFx()) << "and it still waits out its second";

    Make<Fx::FxDestroy>(object_, 0.2f);
    runner_->UpdateEffects(0);
    // The reference turns false once the object is destroyed, whereas the plain pointer object_
    // could not tell.
    Ref<Object> piece(object_);
    // Six frames stay short of the 0.2 s, and the ten after them go past it.
    Frames(6);
    EXPECT_TRUE(piece) << "destroyed only after its duration";
    Frames(10);
    EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace tartlet::testing
