#pragma once
// Small widgets that show one named statistic of the running level ("t_steps", "t_score") or
// decorate the move counter:
// - UITextStat: a label that follows the statistic synchronously;
// - UITextCounter: a label that counts up to the latest positive value in its next frame;
// - UIStatAnimTrigger: plays the animator state "trigger" on every change;
// - UISliderStat: only names a statistic for a slider;
// - UIStepsBlinker: makes the move counter flash, on real time, once few moves remain;
// - UIStepPosition: the anchor where the end-of-level flights of leftover moves start.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Colour.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace tartlet {
class Animator;
class Graphic;
class Text;
}  // namespace tartlet
namespace Fx {
class EffectProc;
}

class UITextStat : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UITextStat>& schema);

    std::string text() const;
    void text(const std::string& value);
    virtual void RefreshLabel(float value);

    tartlet::Ref<tartlet::Text> label;
    std::string statName;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    tartlet::ListenerId listener_ = 0;
};

class UITextCounter : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UITextCounter>& schema);

    std::string text() const;
    void text(const std::string& value);
    void RefreshLabel(float value);

    tartlet::Ref<tartlet::Text> label;
    std::string statName;
    float timeFx = 0.2f;
    bool playOnStart = false;
    int curValue = 0;
    tartlet::Ref<Fx::EffectProc> effects;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    tartlet::ListenerId listener_ = 0;
};

class UIStatAnimTrigger : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIStatAnimTrigger>& schema);

    tartlet::Ref<tartlet::Animator> animator;
    std::string statName;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    tartlet::ListenerId listener_ = 0;
};

class UISliderStat : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UISliderStat>& schema);
    std::string statName;
};

class UIStepsBlinker : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIStepsBlinker>& schema);

    void BeginBlinking() { _isBlinking = true; }
    bool isBlinking() const { return _isBlinking; }

    float TickRate = 0.5f;
    float BlendRate = 0.01f;
    tartlet::Colour BrightColor{255, 0, 0, 255};
    tartlet::Colour DimmedColor{255, 255, 255, 255};
    tartlet::Ref<tartlet::Graphic> Image;
    tartlet::Ref<tartlet::Graphic> Text;

protected:
    /// Without an image set, the counter's own background.
    void OnCreated() override;
    void OnFrame() override;

private:
    bool _isBlinking = false;
    // Blended in floats: a 1 % step of an 8-bit channel would round away near the target.
    glm::vec4 _targetColor{1, 1, 1, 1};
    glm::vec4 _imageColour{1, 1, 1, 1};
    glm::vec4 _textColour{1, 1, 1, 1};
    bool _blendStarted = false;
    double _switchAt = 0;
    bool _isBright = true;
};

class UIStepPosition : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIStepPosition>&) {}

    /// The world position of the anchor enabled last, even after it was disabled.
    static glm::vec3 position();

protected:
    void OnEnabled() override { _inst = this; }

private:
    static inline tartlet::Ref<UIStepPosition> _inst;
};
