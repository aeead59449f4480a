/*
 * Each widget here listens to a statistic by name or reacts per frame, and holds its own listener
 * id. The two labels register on enabling and read the current value once on start, because a
 * callback reports only what comes later. UITextCounter separates receiving from showing: the
 * callback stores a number and OnFrame starts the effect that counts to it. The blinker uses no
 * statistic; it stays idle until BeginBlinking is called, then blends colours every frame.
 */
#include "board/hud/UITextStat.h"

#include "core/fx/EffectProc.h"
#include "core/fx/Transitions.h"
#include "core/fx/UIEffects.h"
#include "core/stats/GameStatistic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Values.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

namespace {

Exp::Info::Statistic* Stats() {
    return GameStatistic::inst();
}

glm::vec4 ToFloats(tartlet::Colour c) {
    return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

tartlet::Colour ToColour(const glm::vec4& v) {
    // Clamping keeps the byte casts in range, and adding 0.5 rounds to nearest instead of down:
    // 0.5 becomes 127.5 + 0.5 = 128, while 1 becomes 255.5 and is cut to 255.
    const glm::vec4 bytes = glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
            static_cast<std::uint8_t>(bytes.a)};
}

}  // namespace

// ---- UITextStat

void UITextStat::Describe(tartlet::Schema<UITextStat>& schema) {
    schema.Field("label", &UITextStat::label);
    schema.Field("statName", &UITextStat::statName).Required();
}

std::string UITextStat::text() const {
    return label ? label->text() : std::string();
}

void UITextStat::text(const std::string& value) {
    if (label) label->text(value);
}

void UITextStat::RefreshLabel(float value) {
    text(tartlet::FloatText(value));
}

void UITextStat::OnCreated() {
    if (!label) label = object().GetComponent<tartlet::Text>();
}

void UITextStat::OnStarted() {
    // Shows the value the statistic already has; without this the label would keep its scene text
    // until the next change.
    if (Stats()) RefreshLabel(Stats()->GetStatValue(statName));
}

void UITextStat::OnEnabled() {
    if (Stats()) listener_ = Stats()->RegisterCallback(statName, [this](float value) { RefreshLabel(value); }, this);
}

void UITextStat::OnDisabled() {
    if (Stats() && listener_) Stats()->UnregisterCallback(statName, listener_);
    listener_ = 0;
}

// ---- UITextCounter

void UITextCounter::Describe(tartlet::Schema<UITextCounter>& schema) {
    schema.Field("label", &UITextCounter::label);
    schema.Field("statName", &UITextCounter::statName).Required();
    schema.Field("timeFx", &UITextCounter::timeFx);
    schema.Field("playOnStart", &UITextCounter::playOnStart);
}

std::string UITextCounter::text() const {
    return label ? label->text() : std::string();
}

void UITextCounter::text(const std::string& value) {
    if (label) label->text(value);
}

void UITextCounter::OnCreated() {
    if (!label) label = object().GetComponent<tartlet::Text>();
    effects = object().GetComponent<Fx::EffectProc>();
    // OnFrame uses the effect processor without a null check, so one is added when the object has
    // none.
    if (!effects) effects = object().AddComponent<Fx::EffectProc>();
}

void UITextCounter::OnStarted() {
    const float value = Stats() ? Stats()->GetStatValue(statName) : 0;
    // With playOnStart the label begins at 0 and the value is left pending for OnFrame to count up
    // to. Otherwise it appears at once and nothing is pending. A start value of zero or less
    // simply leaves "0" standing.
    if (playOnStart) {
        text("0");
        curValue = tartlet::SaturatingInt(value);
    } else {
        text(tartlet::FloatText(value));
    }
}

void UITextCounter::OnEnabled() {
    if (Stats()) listener_ = Stats()->RegisterCallback(statName, [this](float value) { RefreshLabel(value); }, this);
}

void UITextCounter::OnDisabled() {
    if (Stats() && listener_) Stats()->UnregisterCallback(statName, listener_);
    listener_ = 0;
}

void UITextCounter::RefreshLabel(float value) {
    // Only stores the target, so several changes within one frame cost a single effect.
    curValue = tartlet::SaturatingInt(value);
}

void UITextCounter::OnFrame() {
    // Only positive values are counted to; the last value of a frame wins.
    if (curValue <= 0) return;
    // A count still running is dropped before the new one starts, or both would write to the same
    // label.
    effects->ClearEffects();
    auto counter = std::make_shared<Fx::UICounterFx>(*this, timeFx, curValue);
    counter->transitionFunction = Fx::Transitions::easeOut;
    effects->AddEffect(counter);
    // Zero means nothing is pending; without this reset the count would restart every frame and
    // never finish.
    curValue = 0;
}

// ---- UIStatAnimTrigger

void UIStatAnimTrigger::Describe(tartlet::Schema<UIStatAnimTrigger>& schema) {
    schema.Field("statName", &UIStatAnimTrigger::statName).Required();
}

void UIStatAnimTrigger::OnCreated() {
    animator = object().GetComponent<tartlet::Animator>();
}

void UIStatAnimTrigger::OnStarted() {
    if (!Stats()) return;
    // Registered from start to destruction, not per enabling as the labels are, so changes also
    // reach it while the component is disabled.
    listener_ = Stats()->RegisterCallback(
        statName,
        [this](float) {
            if (animator) animator->Play("trigger");
        },
        this);
}

void UIStatAnimTrigger::OnDestroyed() {
    if (Stats() && listener_) Stats()->UnregisterCallback(statName, listener_);
}

// ---- UISliderStat

void UISliderStat::Describe(tartlet::Schema<UISliderStat>& schema) {
    schema.Field("statName", &UISliderStat::statName);
}

// ---- UIStepsBlinker

void UIStepsBlinker::Describe(tartlet::Schema<UIStepsBlinker>& schema) {
    schema.Field("TickRate", &UIStepsBlinker::TickRate);
    schema.Field("BlendRate", &UIStepsBlinker::BlendRate);
    schema.Field("BrightColor", &UIStepsBlinker::BrightColor);
    schema.Field("DimmedColor", &UIStepsBlinker::DimmedColor);
    schema.Field("Image", &UIStepsBlinker::Image);
    schema.Field("Text", &UIStepsBlinker::Text);
    schema.Operation("BeginBlinking", &UIStepsBlinker::BeginBlinking);
}

void UIStepsBlinker::OnCreated() {
    if (!Image) Image = object().GetComponent<tartlet::Graphic>();
}

void UIStepsBlinker::OnFrame() {
    if (!_isBlinking) return;
    // The first flashing frame picks up the colours on screen, so the blend starts from them
    // without a jump.
    if (!_blendStarted) {
        _blendStarted = true;
        if (Image) _imageColour = ToFloats(Image->colour());
        if (Text) _textColour = ToFloats(Text->colour());
    }
    // Real time: the flash goes on while the level is paused.
    const double now = engine().time().unscaledTime;
    // The switch time starts at 0, so the first flashing frame picks a target at once, and the
    // bright one because _isBright starts true. After that the target alternates every TickRate
    // seconds.
    if (now > _switchAt) {
        _targetColor = ToFloats(_isBright ? BrightColor : DimmedColor);
        _switchAt = now + TickRate;
        _isBright = !_isBright;
    }
    // The rate applies per frame to the distance that remains: at 0.01 a channel going from 1 to 0
    // reads 0.99, then 0.9801, and nears the target ever more slowly.
    _imageColour = glm::mix(_imageColour, _targetColor, BlendRate);
    // The text follows the image one blend step ahead, never its own colour.
    _textColour = glm::mix(_imageColour, _targetColor, BlendRate);
    if (Image) Image->colour(ToColour(_imageColour));
    if (Text) Text->colour(ToColour(_textColour));
}

// ---- UIStepPosition

glm::vec3 UIStepPosition::position() {
    // Callers get the world origin while no anchor has been enabled.
    return _inst ? _inst->object().position() : glm::vec3(0);
}

TARTLET_COMPONENT(UITextStat)
TARTLET_COMPONENT(UITextCounter)
TARTLET_COMPONENT(UIStatAnimTrigger)
TARTLET_COMPONENT(UISliderStat)
TARTLET_COMPONENT(UIStepsBlinker)
TARTLET_COMPONENT(UIStepPosition)
