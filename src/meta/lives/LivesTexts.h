#pragma once
// More lives displays: the next-life dial (a fill that empties over the 20 minutes and a pointer
// that turns twice a minute), the offer-length label ("24h"), the level label ("Level 5", which
// follows its integer-store key and the language) and the lives count label.

#include "core/text/UIPlayerDataText.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace tartlet {

class Image;
class Text;

class UILifeTimer : public Component {
public:
    static void Describe(Schema<UILifeTimer>& schema);

    static constexpr float kTurnDegrees = 720;  // per minute of the countdown
    /// The fill and the pointer's angle for `secondsLeft` of a timer of `maxSeconds`.
    static float Fill(double secondsLeft, float maxSeconds);
    static float Angle(double secondsLeft, bool hourHandRight);

    Ref<Image> FillBackground;
    Ref<Object> Pointer;
    bool HourHandRight = true;
    float targetRotation = 0;
    float maxSeconds = 1200;

protected:
    void OnStarted() override { maxSeconds = 1200; }
    void OnFrame() override;
};

class UIShopPriseLocalization : public Component {
public:
    static void Describe(Schema<UIShopPriseLocalization>& schema);
    /// `count` followed by the hours or minutes unit.
    std::string Label() const;

    bool hours = false;
    int count = 1;
    Ref<Text> text;

protected:
    void OnCreated() override;
    void OnStarted() override;
};

class UILevelText : public Component {
public:
    static void Describe(Schema<UILevelText>& schema);

    std::string text() const;
    void text(const std::string& value);
    /// "Level n" for the 0-based `value`, in the current language.
    virtual void RefreshLabel(float value);

    Ref<Text> label;
    float value = 0;
    std::string dataName = "currentLevel";

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    ListenerId dataListener_ = 0, languageListener_ = 0;
};

}  // namespace tartlet

/// The lives count: the integer store's value as a whole number.
class UILifeTextBinding : public UIPlayerDataText {
public:
    static void Describe(tartlet::Schema<UILifeTextBinding>& schema) { schema.Base<UIPlayerDataText>(); }
    void RefreshLabel(float value) override;
};
