// Particles: bounded storage, repeatable randomness, stopping, one-shot bursts and drawing.
#include "WorldFixture.h"

#include "engine/world/ParticleSystem.h"

namespace tartlet::testing {
namespace {

class ParticleTest : public WorldTest {
protected:
    // The object must exist and carry a ParticleSystem, because both lookups are dereferenced
    // unchecked.
    ParticleSystem& Emitter(const std::string& name) { return *Find(name)->GetComponent<ParticleSystem>(); }
};

TEST_F(ParticleTest, StorageIsBoundedAndTakesNoMoreRoomOnceFull) {
    // A rate of 1000 a second with lives of 5 seconds would call for 5000 particles at once, so
    // the limit of 50 sets the count.
    Scene("  - {name: P, ParticleSystem: {maxParticles: 50, rateOverTime: 1000, startLifetime: 5}}\n");
    ParticleSystem& emitter = Emitter("P");
    Frames(30);
    EXPECT_EQ(emitter.particleCount(), 50);
    const ParticleSystem::Particle* storage = emitter.particles().data();
    Frames(30);
    EXPECT_EQ(emitter.particleCount(), 50);
    // The same address means that births wanted beyond the limit did not make the storage
    // reallocate.
    EXPECT_EQ(emitter.particles().data(), storage);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    const std::string fields =
        "rateOverTime: 40, startSpeed: [1, 3], startSize: [0.1, 0.4], shape: Circle, "
        "radius: 0.5, startColour: [\"#ff0000\", \"#0000ff\"]";
    Scene("  - {name: A, ParticleSystem: {seed: 42, " + fields + "}}\n" +  //
          "  - {name: B, ParticleSystem: {seed: 42, " + fields + "}}\n" +  //
          "  - {name: C, ParticleSystem: {seed: 43, " + fields + "}}\n");
    Frames(20);
    const auto &a = Emitter("A").particles(), &b = Emitter("B").particles(), &c = Emitter("C").particles();
    // Without a minimum count, the loop below could pass by comparing nothing.
    ASSERT_GT(a.size(), 5u);
    // This must stop the test on failure, since the loop indexes b by a's size.
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].size, b[i].size);
        EXPECT_EQ(a[i].colour, b[i].colour);
        // The size of c is not asserted, so its index is checked first. One differing position is
        // enough.
        differs = differs || (i < c.size() && a[i].position != c[i].position);
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleTest, StoppingLetsTheLivingDieUnlessCleared) {
    Scene(
        "  - {name: P, ParticleSystem: {rateOverTime: 60, startLifetime: 0.5}}\n"
        "  - {name: Q, ParticleSystem: {rateOverTime: 60, startLifetime: 0.5}}\n");
    // Both emitters have equal settings and run equally long, so only the way they are stopped
    // sets them apart.
    ParticleSystem& stopped = Emitter("P");
    ParticleSystem& cleared = Emitter("Q");
    Frames(40);
    const int before = stopped.particleCount();
    ASSERT_GT(before, 10);
    stopped.Stop();
    cleared.StopAndClear();
    EXPECT_FALSE(stopped.isPlaying());
    // Playing and alive are separate states: a stopped emitter stays alive while it still has
    // particles.
    EXPECT_TRUE(stopped.isAlive());
    EXPECT_EQ(cleared.particleCount(), 0);
    EXPECT_FALSE(cleared.isAlive());
    Frames(10);
    EXPECT_GT(stopped.particleCount(), 0);
    EXPECT_LT(stopped.particleCount(), before);  // none born since
    // With the 10 frames before, this outlasts the 0.5 second life of the youngest particle.
    Frames(25);
    EXPECT_EQ(stopped.particleCount(), 0);
    EXPECT_FALSE(stopped.isAlive());

    // With emission off a playing emitter makes nothing by itself, but Emit still works.
    stopped.emissionEnabled(false);
    stopped.Play();
    Frames(10);
    EXPECT_EQ(stopped.particleCount(), 0);
    EXPECT_TRUE(stopped.isPlaying());
    stopped.Emit(5);
    // Emit adds its particles at once, with no frame needed in between.
    EXPECT_EQ(stopped.particleCount(), 5);
}

TEST_F(ParticleTest, AOneShotBurstPlaysUntilItsLastParticleEndsAndDrawsAdditively) {
    Scene(R"(  - name: Burst
    at: [1, 1]
    ParticleSystem: {duration: 0.2, looping: false, rateOverTime: 0,
      bursts: [{time: 0, count: 12}, {time: 0.1, count: 3}], startLifetime: 0.5, startSpeed: 0,
      sprite: t/square, blend: Additive, simulationSpace: World, shape: Point, sizeOverLifetime: [1, 0.5]}
)");
    ParticleSystem& burst = Emitter("Burst");
    // The burst at time 0 has to fire within the very first frame.
    Frames(1);
    EXPECT_EQ(burst.particleCount(), 12);
    const DrawList& drawn = Drawn();
    ASSERT_EQ(drawn.Commands().size(), 1u);
    EXPECT_EQ(drawn.Commands()[0].blend, BlendMode::Additive);
    // One quad of four vertices per particle, all in the single command.
    EXPECT_EQ(drawn.Vertices().size(), 12u * 4);
    // Unmoving, at the emitter's place, newborn at the start size of 0.3 units.
    const Bounds bounds = BoundsOf(drawn);
    EXPECT_NEAR((bounds.min.x + bounds.max.x) / 2, Pixel({1, 1}).x, 1e-3);
    // At 100 pixels a unit, 0.3 units make 30 pixels. With no speed and a point shape the quads
    // coincide, so the bounds are those of one particle.
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 30, 1e-3);
    Frames(9);
    // The second burst has fired, 12 + 3, and nobody has reached the end of its life yet.
    EXPECT_EQ(burst.particleCount(), 15);
    const Bounds later = BoundsOf(Drawn());
    // The bounds follow the widest quad, so even the three younger particles must have shrunk.
    EXPECT_LT(later.max.x - later.min.x, 30.0f);  // shrinking over life
    Frames(3);
    EXPECT_FALSE(burst.isEmitting());
    EXPECT_TRUE(burst.isPlaying());  // its particles live on after the duration
    // The last particles are born at 0.1 seconds and live 0.5, so playing ends near 0.6, well
    // after the duration of 0.2.
    Frames(30);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_FALSE(burst.isAlive());

    // Pooled and enabled again, it plays afresh.
    Find("Burst")->SetActive(false);
    Find("Burst")->SetActive(true);
    Frames(1);
    // Exactly 12 shows that the clock restarted: the first burst fired again, the second has not,
    // and nothing was left over.
    EXPECT_EQ(burst.particleCount(), 12);
}

}  // namespace
}  // namespace tartlet::testing
