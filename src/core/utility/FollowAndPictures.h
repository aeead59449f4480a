#pragma once
// Components that follow or watch another object, and ones that drive a picture: copy a target's
// local position, a door that closes by the bodies inside its zone, the side planes of a content
// area, a frame-rate label, the splash blend fed from an image's colour, a picture repeated over
// its own area, a trail coloured from a preset, and a character-by-character print of a text.

#include "engine/core/Component.h"
#include "engine/data/Readers.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/render/Colour.h"

#include <glm/vec3.hpp>

#include <string>

namespace tartlet {

class Animator;
class Camera;
class Image;
class ParticleSystem;
class Text;

class CopyPosition : public Component {
public:
    static void Describe(Schema<CopyPosition>& schema);
    Ref<Object> target;

protected:
    void OnFrame() override;
};

class DoorTrigger : public Component, public TriggerListener2D {
public:
    static void Describe(Schema<DoorTrigger>& schema);

    void OnZoneEnter();
    void OnZoneExit();

    Ref<Animator> Anim;
    int ClosedHash = 0;
    int CountOfBodiesInsideTrigger = 0;

protected:
    void OnStarted() override;
    void OnTriggerEnter2D(Collider2D&) override { OnZoneEnter(); }
    void OnTriggerExit2D(Collider2D&) override { OnZoneExit(); }

private:
    void Refresh();
};

class Content : public Component {
public:
    static void Describe(Schema<Content>& schema);

    glm::vec3 plane1Position{0}, plane2Position{0}, plane3Position{0};
    glm::vec3 plane1Rotation{0, 0, 0}, plane2Rotation{0, 0, 90}, plane3Rotation{0, 0, 90};
    Ref<tartlet::Camera> Camera;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

class FPSMeter : public Component {
public:
    static void Describe(Schema<FPSMeter>&) {}
    static constexpr double kCycle = 0.5;  // seconds of real time

    Ref<Text> m_text;
    double m_cycleStartTime = 0;
    std::uint64_t m_cycleStartFrame = 0;

protected:
    void OnFrame() override;
};

class SplashImage : public Component {
public:
    static void Describe(Schema<SplashImage>& schema);

    float Noise1_Tiling = 1, Noise1_Offset = 0, Noise2_Tiling = 1, Noise2_Offset = 0;

protected:
    void OnLateFrame() override;
};

class RepeatSpriteBoundary : public Component {
public:
    static void Describe(Schema<RepeatSpriteBoundary>&) {}

protected:
    void OnCreated() override;
};

enum class TrailColor { Red = 0, Blue = 1, Green = 2, Chocolate = 3, Violet = 4, Orange = 5, Gold = 6 };

class ChangeColor : public Component {
public:
    static void Describe(Schema<ChangeColor>& schema);
    /// The preset's colour (alpha 200), or nothing for Blue and values outside the list.
    static std::optional<Colour> Preset(TrailColor color);

    Ref<ParticleSystem> trail;
    TrailColor trailColor = TrailColor::Blue;
    Colour chosenColor;

protected:
    void OnStarted() override;
};

class RandomizeColors : public Component {
public:
    static void Describe(Schema<RandomizeColors>&) {}
    Ref<ParticleSystem> ps;

protected:
    void OnLateFrame() override;
};

class PrintEffects {
public:
    static constexpr float kCharacterWait = 0.05f;
    /// Empties the label, then adds the text's characters one by one.
    static Routine PrintCharByChar(Ref<Text> label, std::string text);
};

/// A value with its multiplier and the effect object it drives.
struct DraggableEffect {
    float Value = 0;
    float Multiplier = 1;
    Ref<Object> Effect;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::TrailColor, "Red", "Blue", "Green", "Chocolate", "Violet", "Orange", "Gold");
