#pragma once
// A particle emitter, and the drawable of its particles. Playing, it runs `duration` seconds (again
// and again when `looping`), emitting `rateOverTime` particles a second and its bursts at their
// times; each particle takes its start values from constants or random ranges, falls with
// `gravityScale`, slows with `drag`, and changes colour and size over its life. Particles live in
// the emitter's space (they move with it) or in the world (they stay where they were born).
//
// Stopping ends emission; the particles alive go on until their life ends, unless cleared.
// `isPlaying` is true from Play until Stop, or until a one-shot emitter's duration is over and
// its last particle gone; `isAlive` while it emits or any particle lives. An emitter with
// `playOnAwake` starts afresh each time it is enabled (pooled effects replay). Time is the game's
// scaled time unless `unscaledTime`. Random picks come from the emitter's own generator, seeded
// from `seed` or else from the engine's generator when created, so a run repeats. Particles sit in
// storage sized once by `maxParticles`: a steady emitter allocates nothing per frame.
//
//   - name: Burst
//     ParticleSystem:
//       duration: 0.5
//       looping: false
//       rateOverTime: 0
//       bursts: [{time: 0, count: [12, 16]}]
//       startLifetime: [0.4, 0.7]
//       startSpeed: [2, 4]
//       startSize: [0.1, 0.25]
//       gravityScale: 0.5
//       shape: Circle
//       radius: 0.2
//       colourOverLifetime: ["#ffffff", "#ffffff00"]
//       sizeOverLifetime: [1, 0.3]
//       sprite: kit/star
//       blend: Additive
//       simulationSpace: World
//       sortingLayer: Effects
//
// Animatable: "startColor.r" .. "startColor.a" (both ends of the start colour) and "rateOverTime".

#include "engine/anim/Animatable.h"
#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprites.h"
#include "engine/world/BlendModeNames.h"
#include "engine/world/ParticleShape.h"
#include "engine/world/Ramp.h"
#include "engine/world/RandomRange.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace tartlet {

enum class SimulationSpace { Local, World };

/// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0;
    FloatRange count{10};
    int cycles = 1;
    float interval = 0.01f;

    static void Describe(Schema<ParticleBurst>& schema);
};

class ParticleSystem : public Drawable, public Animatable {
public:
    static constexpr float kGravity = 9.81f;  // world units a second squared, times gravityScale
    static constexpr std::string_view kDefaultSprite = "kit/glow";

    struct Particle {
        glm::vec3 position{0};  // in the simulation space
        glm::vec2 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  // degrees, counter-clockwise
        float spin = 0;      // degrees a second
        Colour colour;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    void Play();
    /// Ends emission; the living particles go on.
    void Stop();
    void StopAndClear();
    void Clear();
    /// Emits `count` particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float time() const { return cycleTime_; }

    bool emissionEnabled() const { return emissionEnabled_; }
    void emissionEnabled(bool value) { emissionEnabled_ = value; }
    float rateOverTime() const { return rateOverTime_; }
    void rateOverTime(float value) { rateOverTime_ = value; }
    const ColourRange& startColour() const { return startColour_; }
    void startColour(ColourRange value) { startColour_ = value; }
    int maxParticles() const { return maxParticles_; }
    void maxParticles(int value);
    SimulationSpace simulationSpace() const { return simulationSpace_; }
    /// Reseeds the emitter's generator.
    void Seed(std::uint32_t seed) { random_.Seed(seed); }

    /// Advances by `seconds`; the frame calls it, and tests may.
    void Simulate(float seconds);

    void Draw(DrawContext& context) override;

    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Age(float seconds);
    void EmitOverTime(float from, float to, float seconds);
    void EmitBursts(float from, float to);
    void Spawn();

    // Main.
    float duration_ = 5;
    bool looping_ = true;
    bool playOnAwake_ = true;
    bool unscaledTime_ = false;
    int maxParticles_ = 200;
    std::uint32_t seed_ = 0;  // 0: from the engine's generator
    SimulationSpace simulationSpace_ = SimulationSpace::Local;
    // Start values.
    FloatRange startLifetime_{1};
    FloatRange startSpeed_{2};
    FloatRange startSize_{0.3f};
    FloatRange startRotation_{0};
    FloatRange spin_{0};
    ColourRange startColour_;
    float gravityScale_ = 0;
    float drag_ = 0;  // a second: velocity shrinks by 1 / (1 + drag * dt)
    // Emission.
    bool emissionEnabled_ = true;
    float rateOverTime_ = 10;
    std::vector<ParticleBurst> bursts_;
    // Shape (see ParticleShape).
    EmitterShape shape_ = EmitterShape::Cone;
    float radius_ = 0;
    float angle_ = 25;
    glm::vec2 box_{1};
    // Over lifetime.
    ColourRamp colourOverLifetime_;
    NumberRamp sizeOverLifetime_;
    // Looks.
    SpriteRef sprite_;
    BlendMode blend_ = BlendMode::Alpha;

    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // the fraction of a particle owed by the rate
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::SimulationSpace, "Local", "World");
