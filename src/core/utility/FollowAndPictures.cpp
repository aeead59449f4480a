/*
 * Holds small helpers that share no state with one another. The components act at their engine
 * hooks, some once at creation or start and others every frame, while the door also reacts to
 * bodies entering and leaving its zone. The text print is a routine that spreads its work over
 * time. A missing target, label or sibling component is passed over quietly.
 */
#include "core/utility/FollowAndPictures.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

#include <cmath>

namespace tartlet {
namespace {

constexpr int kDoorBodies = 2;  // the door opens for two bodies, not one
constexpr std::uint8_t kTrailAlpha = 200;

}  // namespace

// ---- CopyPosition

void CopyPosition::Describe(Schema<CopyPosition>& schema) {
    schema.Field("target", &CopyPosition::target);
}

void CopyPosition::OnFrame() {
    // Local positions are copied, so the two objects meet in the world only when their parents'
    // transforms agree.
    if (target) object().localPosition(target->localPosition());
}

// ---- DoorTrigger

void DoorTrigger::Describe(Schema<DoorTrigger>& schema) {
    schema.Field("Anim", &DoorTrigger::Anim);
    schema.Operation("OnZoneEnter", &DoorTrigger::OnZoneEnter);
    schema.Operation("OnZoneExit", &DoorTrigger::OnZoneExit);
}

void DoorTrigger::OnStarted() {
    ClosedHash = Animator::StringToHash("Closed");
}

void DoorTrigger::OnZoneEnter() {
    ++CountOfBodiesInsideTrigger;
    Refresh();
}

void DoorTrigger::OnZoneExit() {
    // An exit without a matching enter must not push the count below zero, or the door would then
    // need extra bodies to open.
    if (CountOfBodiesInsideTrigger > 0) --CountOfBodiesInsideTrigger;
    Refresh();
}

void DoorTrigger::Refresh() {
    // Closed is true for 0 or 1 bodies and false from 2 on. It is written only on a zone event, so
    // until the first one the animator keeps its own value.
    if (Anim) Anim->SetBool(ClosedHash, CountOfBodiesInsideTrigger < kDoorBodies);
}

// ---- Content

void Content::Describe(Schema<Content>& schema) {
    schema.Field("Camera", &Content::Camera);
}

void Content::OnStarted() {
    plane1Rotation.z = -90;
    plane2Rotation.z = 90;
}

void Content::OnFrame() {
    const Rect* rect = object().GetComponent<Rect>();
    // Half the width in world units: a rect 400 wide at scale 0.5 gives 100, so a centre at x = 10
    // puts the planes at -90 and 110. This takes the object's position as the middle of the rect
    // and ignores rotation. Without a Rect both planes sit on the centre.
    const float half = (rect ? rect->size().x : 0) / 2 * object().lossyScale().x;
    const glm::vec3 centre = object().position();
    plane1Position = centre - glm::vec3(half, 0, 0);
    plane2Position = centre + glm::vec3(half, 0, 0);
}

// ---- FPSMeter

void FPSMeter::OnFrame() {
    if (!m_text) m_text = object().GetComponent<Text>();
    const Time& time = engine().time();
    const double elapsed = time.unscaledTime - m_cycleStartTime;
    // Waiting for a full cycle steadies the figure and keeps the division below away from zero.
    // Unscaled time is used so that slowed or paused game time does not change the result: 31
    // frames in 0.52 s give 59.6, shown as 60.
    if (elapsed < kCycle) return;
    const double fps = static_cast<double>(time.frameCount - m_cycleStartFrame) / elapsed;
    if (m_text) m_text->text(fmt::format("{} fps", std::lround(fps)));
    // Time and frame restart together, since the next figure divides one difference by the other.
    m_cycleStartTime = time.unscaledTime;
    m_cycleStartFrame = time.frameCount;
}

// ---- SplashImage

void SplashImage::Describe(Schema<SplashImage>& schema) {
    schema.Field("Noise1_Tiling", &SplashImage::Noise1_Tiling);
    schema.Field("Noise1_Offset", &SplashImage::Noise1_Offset);
    schema.Field("Noise2_Tiling", &SplashImage::Noise2_Tiling);
    schema.Field("Noise2_Offset", &SplashImage::Noise2_Offset);
}

void SplashImage::OnLateFrame() {
    Image* image = object().GetComponent<Image>();
    if (!image) return;
    // The colour serves as four shader inputs here, each channel brought from 0..255 to 0..1, so a
    // red of 51 sets _noise1noise2 to 0.2. Changing the image's colour therefore drives the blend.
    const Colour colour = image->colour();
    Material& material = image->material();
    material.Number("_noise1noise2", colour.r / 255.0f);
    material.Number("_noise2noise3", colour.g / 255.0f);
    material.Number("_noise3logo", colour.b / 255.0f);
    material.Number("_Alpha", colour.a / 255.0f);
    // glm::vec2 of one number fills both axes, so each noise shifts and tiles equally in x and y.
    material.TextureOffset("_Noise1", glm::vec2(Noise1_Offset));
    material.TextureScale("_Noise1", glm::vec2(Noise1_Tiling));
    material.TextureOffset("_Noise2", glm::vec2(Noise2_Offset));
    material.TextureScale("_Noise2", glm::vec2(Noise2_Tiling));
}

// ---- RepeatSpriteBoundary

void RepeatSpriteBoundary::OnCreated() {
    SpriteRenderer* sprite = object().GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->sprite().info) return;
    const SpriteInfo& info = *sprite->sprite().info;
    // The size of one copy in world units before scaling: 64 pixels at 32 pixels per unit make 2
    // units.
    const glm::vec2 tile = glm::vec2(info.width, info.height) / sprite->pixelsPerUnit();
    const glm::vec3 scale = object().lossyScale();
    // The picture's world size, each side to the nearest whole number (halves to even).
    const float width = std::nearbyint(tile.x * scale.x);
    const float height = std::nearbyint(tile.y * scale.y);
    const glm::vec3 origin = object().position();
    // Copies run from the object's position towards lower x and lower y. With a tile 2 wide and a
    // scale of 3.2, the width 6.4 rounds to 6, and columns start at 0, 2 and 4.
    for (int row = 0; row * tile.y < height; ++row) {
        for (int column = 0; column * tile.x < width; ++column) {
            Object* copy = object().scene().CreateObject(object().name() + "_tile");
            auto* picture = copy->AddComponent<SpriteRenderer>();
            picture->sprite(sprite->sprite());
            picture->pixelsPerUnit(sprite->pixelsPerUnit());
            picture->sortingLayer(sprite->sortingLayer());
            picture->sortingOrder(sprite->sortingOrder());
            copy->position(origin - glm::vec3(column * tile.x, row * tile.y, 0));
            copy->SetParent(&object(), true);
        }
    }
    // The copies replace the original picture, so only its renderer is switched off; the object
    // stays active as their parent. The early return above leaves the original showing.
    sprite->enabled(false);
}

// ---- trails

void ChangeColor::Describe(Schema<ChangeColor>& schema) {
    schema.Field("trail", &ChangeColor::trail);
    schema.Field("trailColor", &ChangeColor::trailColor);
    schema.Field("chosenColor", &ChangeColor::chosenColor);
}

std::optional<Colour> ChangeColor::Preset(TrailColor color) {
    const auto rgb = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Colour{r, g, b, kTrailAlpha}; };
    switch (color) {
    case TrailColor::Red: return rgb(254, 94, 148);
    case TrailColor::Green: return rgb(24, 215, 30);
    case TrailColor::Chocolate: return rgb(241, 180, 148);
    case TrailColor::Violet: return rgb(206, 86, 249);
    case TrailColor::Orange: return rgb(254, 131, 2);
    case TrailColor::Gold: return rgb(255, 215, 0);
    case TrailColor::Blue: break;
    }
    return std::nullopt;
}

void ChangeColor::OnStarted() {
    // A preset overwrites the chosenColor from the scene data, which reaches the trail only where
    // Preset gives nothing, as for the default Blue.
    if (std::optional<Colour> preset = Preset(trailColor)) chosenColor = *preset;
    if (trail) trail->startColour(chosenColor);
}

void RandomizeColors::OnLateFrame() {
    if (!ps) ps = object().GetComponent<ParticleSystem>();
}

// ---- PrintEffects

Routine PrintEffects::PrintCharByChar(Ref<Text> label, std::string text) {
    // Label and text are taken by value so that they live in the coroutine across its waits; a
    // reference could outlast the caller's string.
    if (!label) co_return;
    label->text("");
    std::string shown;
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Takes one whole code point at a time, so a character of several bytes never shows half
        // encoded.
        Utf8::Append(shown, Utf8::Next(text, offset));
        // The label may have been destroyed during the wait, so it is checked before each write.
        if (!label) co_return;
        label->text(shown);
        co_await Seconds(kCharacterWait);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::CopyPosition, "CopyPosition")
TARTLET_COMPONENT_NAMED(tartlet::DoorTrigger, "DoorTrigger")
TARTLET_COMPONENT_NAMED(tartlet::Content, "Content")
TARTLET_COMPONENT_NAMED(tartlet::FPSMeter, "FPSMeter")
TARTLET_COMPONENT_NAMED(tartlet::SplashImage, "SplashImage")
TARTLET_COMPONENT_NAMED(tartlet::RepeatSpriteBoundary, "RepeatSpriteBoundary")
TARTLET_COMPONENT_NAMED(tartlet::ChangeColor, "ChangeColor")
TARTLET_COMPONENT_NAMED(tartlet::RandomizeColors, "RandomizeColors")
