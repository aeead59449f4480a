/*
 * Runs the life of an emitter's particles: birth, motion and death. Each frame OnFrame passes its
 * time step to Simulate, which first ages the living particles and then walks through the emission
 * cycles the step covers. EmitOverTime turns each stretch of a cycle into a number of births, from
 * the rate and from the bursts, and all births, manual ones too, end in Spawn, which enforces the
 * particle limit. The flag emitting_ drives the cycles, while playing_ also covers the time a
 * finished one-shot emitter waits for its last particles.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/world/ColourChannels.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

// Shorter durations and lifetimes would make a frame run unbounded cycles.
constexpr float kShortestDuration = 0.01f;
constexpr float kShortestLifetime = 0.001f;
// A burst repeats at most this often in a cycle, and one Simulate runs at most this many cycles.
constexpr int kMaxBurstCycles = 1000;
constexpr int kMaxCyclesAStep = 1000;
// With this prefix only "startColor.r" and its siblings match; ColourChannels takes the British
// spelling and the bare "alpha" for the prefix "color" alone.
constexpr std::string_view kStartColour = "startColor";

// An emitter scaled to zero turns a direction into a zero vector; dividing by its length would put
// NaN into the velocity.
glm::vec2 SafeNormalize(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : glm::vec2(0);
}

}  // namespace

void ParticleBurst::Describe(Schema<ParticleBurst>& schema) {
    schema.Field("time", &ParticleBurst::time);
    schema.Field("count", &ParticleBurst::count);
    schema.Field("cycles", &ParticleBurst::cycles);
    schema.Field("interval", &ParticleBurst::interval);
}

// These fields are written without going through the setters, so limits are applied later:
// maxParticles in OnCreated, and the duration, lifetime, rate and burst cycles where they are
// used.
void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Drawable>();
    schema.Field("duration", &ParticleSystem::duration_);
    schema.Field("looping", &ParticleSystem::looping_);
    schema.Field("playOnAwake", &ParticleSystem::playOnAwake_);
    schema.Field("unscaledTime", &ParticleSystem::unscaledTime_);
    schema.Field("maxParticles", &ParticleSystem::maxParticles_);
    schema.Field("seed", &ParticleSystem::seed_);
    schema.Field("simulationSpace", &ParticleSystem::simulationSpace_);
    schema.Field("startLifetime", &ParticleSystem::startLifetime_);
    schema.Field("startSpeed", &ParticleSystem::startSpeed_);
    schema.Field("startSize", &ParticleSystem::startSize_);
    schema.Field("startRotation", &ParticleSystem::startRotation_);
    schema.Field("spin", &ParticleSystem::spin_);
    schema.Field("startColour", &ParticleSystem::startColour_);
    schema.Field("gravityScale", &ParticleSystem::gravityScale_);
    schema.Field("drag", &ParticleSystem::drag_);
    schema.Field("emissionEnabled", &ParticleSystem::emissionEnabled_);
    schema.Field("rateOverTime", &ParticleSystem::rateOverTime_);
    schema.Field("bursts", &ParticleSystem::bursts_);
    schema.Field("shape", &ParticleSystem::shape_);
    schema.Field("radius", &ParticleSystem::radius_);
    schema.Field("angle", &ParticleSystem::angle_);
    schema.Field("box", &ParticleSystem::box_);
    schema.Field("colourOverLifetime", &ParticleSystem::colourOverLifetime_);
    schema.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_);
    schema.Field("sprite", &ParticleSystem::sprite_);
    schema.Field("blend", &ParticleSystem::blend_);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
    schema.Operation("StopAndClear", &ParticleSystem::StopAndClear);
    schema.Operation("Clear", &ParticleSystem::Clear);
    schema.Operation("Emit", &ParticleSystem::Emit);
}
TARTLET_COMPONENT(ParticleSystem)

void ParticleSystem::OnCreated() {
    // The engine's generator is advanced only when no seed is given, so an emitter with its own
    // seed does not shift the numbers others draw from it.
    random_.Seed(seed_ != 0 ? seed_ : engine().random().Next());
    if (!sprite_) sprite_ = SpriteRef::Named(kDefaultSprite);
    // Passes the loaded value through the setter, which clamps it and reserves the storage.
    maxParticles(maxParticles_);
}

void ParticleSystem::OnEnabled() {
    if (!playOnAwake_) return;
    Clear();
    // Play returns early for an emitter that is already emitting, so without this reset the old
    // cycle time and carry would survive.
    playing_ = false;
    Play();
}

void ParticleSystem::OnFrame() {
    const Time& time = engine().time();
    Simulate(unscaledTime_ ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::maxParticles(int value) {
    maxParticles_ = std::max(0, value);
    // Births are appended and Age keeps their order, so lowering the limit drops the youngest
    // particles.
    if (particles_.size() > static_cast<std::size_t>(maxParticles_)) particles_.resize(maxParticles_);
    particles_.reserve(static_cast<std::size_t>(maxParticles_));
}

void ParticleSystem::Play() {
    // Only an emitter still emitting is left alone. A one-shot whose duration is over can be
    // played again while its old particles live, and they are kept.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN, like a negative step, counts as 0.
    if (!(seconds > 0)) seconds = 0;
    // Ageing comes before emission, so particles born in this step start at age 0 and do not move
    // until the next one.
    Age(seconds);
    const float duration = std::max(duration_, kShortestDuration);
    float remaining = seconds;
    for (int cycles = 0; emitting_ && cycles < kMaxCyclesAStep; ++cycles) {
        // Splits the step at cycle ends. With a duration of 0.5, a cycle time of 0.4 and a step of
        // 0.25, it emits for the last 0.1 seconds, then a looping emitter starts again at 0 and
        // emits for the remaining 0.15; a one-shot stops at 0.5.
        const float end = cycleTime_ + remaining;
        if (end < duration) {
            EmitOverTime(cycleTime_, end, remaining);
            cycleTime_ = end;
            break;
        }
        EmitOverTime(cycleTime_, duration, duration - cycleTime_);
        remaining = end - duration;
        if (!looping_) {
            cycleTime_ = duration;
            emitting_ = false;
        } else {
            cycleTime_ = 0;
            if (remaining <= 0) break;
        }
    }
    // A one-shot emitter is done once its duration is over and its last particle gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float seconds) {
    const glm::vec2 gravity{0, -kGravity * gravityScale_ * seconds};
    // Dividing keeps the factor above 0 however long the step, so drag can never reverse a
    // particle: drag 2 over 0.1 seconds gives 1 / 1.2, about 0.83.
    const float damping = drag_ > 0 ? 1 / (1 + drag_ * seconds) : 1;
    // Survivors are moved forward within the same vector, which needs no second buffer; `kept`
    // never overtakes the particle being read.
    auto kept = particles_.begin();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime) continue;
        particle.velocity = (particle.velocity + gravity) * damping;
        particle.position += glm::vec3(particle.velocity * seconds, 0);
        particle.rotation += particle.spin * seconds;
        *kept++ = particle;
    }
    particles_.erase(kept, particles_.end());
}

void ParticleSystem::EmitOverTime(float from, float to, float seconds) {
    // Switches off the rate and the bursts alike, while the cycle time runs on and a direct call
    // to Emit still works.
    if (!emissionEnabled_) return;
    rateCarry_ += std::max(rateOverTime_, 0.0f) * seconds;
    // Asking for more than the limit plus one is pointless, as Spawn would refuse the rest. The
    // fraction stays in the carry: at 10 a second, a step of 0.25 owes 2.5 and emits 2, and the
    // next owes 3 and emits 3.
    const int count = static_cast<int>(std::min(rateCarry_, static_cast<float>(maxParticles_) + 1));
    rateCarry_ -= static_cast<float>(count);
    // Drops the backlog left by the cap above; otherwise a huge rate or a long step would go on
    // emitting at full speed afterwards.
    rateCarry_ = std::min(rateCarry_, 1.0f);
    // The rate goes before the bursts, so it takes the free places first when the limit is near.
    Emit(count);
    EmitBursts(from, to);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts_) {
        const int cycles = std::clamp(burst.cycles, 1, kMaxBurstCycles);
        for (int cycle = 0; cycle < cycles; ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once. With time 0.25, interval 0.25 and 3 cycles, the stretch from 0.25 to 0.75
            // fires at 0.25 and 0.5 and leaves 0.75 to the next. The count is picked anew for each
            // repeat.
            if (at >= from && at < to) Emit(static_cast<int>(std::lround(burst.count.Pick(random_))));
        }
    }
}

void ParticleSystem::Spawn() {
    // A full emitter skips the birth before any random pick is made.
    if (particles_.size() >= static_cast<std::size_t>(maxParticles_)) return;
    const ParticleShape shape{shape_, radius_, angle_, box_};
    glm::vec2 position, direction;
    shape.Sample(random_, position, direction);
    Particle particle;
    // Picks share one generator, so changing their order changes what a given seed produces.
    particle.lifetime = std::max(startLifetime_.Pick(random_), kShortestLifetime);
    const float speed = startSpeed_.Pick(random_);
    particle.size = startSize_.Pick(random_);
    particle.rotation = startRotation_.Pick(random_);
    particle.spin = spin_.Pick(random_);
    particle.colour = startColour_.Pick(random_);
    if (simulationSpace_ == SimulationSpace::World) {
        const glm::mat4 toWorld = object().WorldMatrix();
        particle.position = glm::vec3(toWorld * glm::vec4(position, 0, 1));
        // The 0 as fourth component leaves the emitter's position out of the direction, and
        // normalising removes its scale, so the speed is in world units.
        particle.velocity = SafeNormalize(glm::vec2(toWorld * glm::vec4(direction, 0, 0))) * speed;
        // Born in the world, a particle keeps the emitter's scale at birth.
        const glm::vec2 axisX(toWorld[0]), axisY(toWorld[1]);
        // The root of the area scale gives one factor for an uneven scale: 2 by 8 makes particles
        // 4 times as large. The absolute value covers mirrored emitters.
        particle.size *= std::sqrt(std::abs(axisX.x * axisY.y - axisX.y * axisY.x));
    } else {
        particle.position = glm::vec3(position, 0);
        particle.velocity = direction * speed;
    }
    particles_.push_back(particle);
}

bool ParticleSystem::SetAnimated(std::string_view property, float value) {
    if (property == "rateOverTime") {
        rateOverTime_ = value;
        return true;
    }
    // The first call settles whether the name is known, so the second needs no check. Both colours
    // receive the same channel value, and GetAnimated reads just one of them.
    if (!ColourChannels::Set(startColour_.a, property, value, kStartColour)) return false;
    ColourChannels::Set(startColour_.b, property, value, kStartColour);
    return true;
}

std::optional<float> ParticleSystem::GetAnimated(std::string_view property) const {
    if (property == "rateOverTime") return rateOverTime_;
    return ColourChannels::Get(startColour_.a, property, kStartColour);
}

}  // namespace tartlet
