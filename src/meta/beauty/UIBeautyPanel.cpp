/*
 * Shows the beauty level and a progress bar, and celebrates a rise in points after a purchase.
 * Each refresh compares the fresh total with the one remembered from the last refresh: a rise
 * plays the gain text, the effect and the bar's fill, while anything else just redraws the meter.
 * The remembered total is first set on start, so points earned earlier are not shown as a gain.
 */
#include "meta/beauty/UIBeautyPanel.h"

#include "core/startup/GameEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/beauty/BeautyController.h"

#include <string>

namespace tartlet {
namespace {

constexpr float kGainPopScale = 1.25f;
constexpr float kGainPopSeconds = 0.2f;

float Progress(Engine& engine, int points) {
    BeautyController* ladder = BeautyController::Find(engine);
    return ladder ? ladder->LevelProgress(points) : 0.0f;
}
// With no controller in the scene the meter reads level 1 and an empty bar.
int Level(Engine& engine, int points) {
    BeautyController* ladder = BeautyController::Find(engine);
    return ladder ? ladder->GetBeautyLevel(points) : 1;
}

}  // namespace

void UIBeautyPanel::Describe(Schema<UIBeautyPanel>& schema) {
    schema.Field("slider", &UIBeautyPanel::slider);
    schema.Field("fxText", &UIBeautyPanel::fxText);
    schema.Field("levelText", &UIBeautyPanel::levelText);
    schema.Field("effect", &UIBeautyPanel::effect);
    schema.Operation("Refresh", &UIBeautyPanel::Refresh);
    schema.Operation("HideGain", &UIBeautyPanel::HideGain);
}

void UIBeautyPanel::OnCreated() {
    // Listening begins at creation, so a purchase can arrive before OnStarted; Refresh then takes
    // its quiet path because started_ is still false.
    GameEvents::OnBuySuccess().Add(this, &UIBeautyPanel::Refresh);
}

void UIBeautyPanel::OnDestroyed() {
    GameEvents::OnBuySuccess().Remove(this, &UIBeautyPanel::Refresh);
}

void UIBeautyPanel::OnStarted() {
    if (fxText) fxText->object().SetActive(false);
    previous_ = BeautyController::CityBeauty(engine());
    started_ = true;
    ShowLevel(previous_);
    if (slider) slider->SetValueWithoutNotify(Progress(engine(), previous_));
}

void UIBeautyPanel::ShowLevel(int points) {
    if (levelText) levelText->text(std::to_string(Level(engine(), points)));
}

void UIBeautyPanel::Refresh() {
    int points = BeautyController::CityBeauty(engine());
    int gain = points - previous_;
    if (!started_ || gain <= 0) {
        previous_ = points;
        ShowLevel(points);
        if (slider) slider->SetValueWithoutNotify(Progress(engine(), points));
        return;
    }
    // A level gained empties the bar first: it fills again from the new level's start.
    float from = Level(engine(), points) == Level(engine(), previous_) ? Progress(engine(), previous_) : 0.0f;
    // Both ends of the fill are worked out before previous_ is overwritten, since the start
    // depends on the old total. Going from 40 to 60 points over thresholds 0, 50 and 120 changes
    // the level, so the bar runs from 0 to about 0.14.
    float to = Progress(engine(), points);
    previous_ = points;
    ShowLevel(points);

    // Without the tween service (a bare engine) the meter jumps to the new value.
    Tweens* tweens = Tweens::Find(engine());
    if (fxText) {
        fxText->text("+" + std::to_string(gain));
        fxText->object().SetActive(true);
        if (tweens) {
            // The text grows from nothing to 1.25 times its size in 0.2 s, then settles to 1 in
            // another 0.2 s.
            TweenSequence pop = tweens->Sequence();
            pop.Append(tweens->Scale(fxText->object(), kGainPopScale, kGainPopSeconds).From(glm::vec3(0.0f)));
            pop.Append(tweens->Scale(fxText->object(), 1.0f, kGainPopSeconds));
        }
        // The text stays for 1.5 + 0.6 = 2.1 s. A second purchase within that time must cancel the
        // first timer, or its own gain would vanish early.
        CancelInvoke("HideGain");
        Invoke("HideGain", kFillSeconds + kGainHoldSeconds);
    }
    if (effect) effect->Play("Anim");
    if (slider && tweens) {
        slider->SetValueWithoutNotify(from);
        // The callback holds this panel's pointer, so the tween is given the panel as its owner.
        tweens->Value(from, to, kFillSeconds, [this](float value) { slider->SetValueWithoutNotify(value); })
            .Easing(Ease::InQuad)
            .Owner(*this);
    } else if (slider) {
        slider->SetValueWithoutNotify(to);
    }
}

void UIBeautyPanel::HideGain() {
    if (fxText) fxText->object().SetActive(false);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIBeautyPanel, "UIBeautyPanel")
