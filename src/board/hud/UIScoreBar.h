#pragma once
// The score bar of the level's header: a slider that follows the "t_score" statistic up to the
// third star threshold, one star mark per threshold placed along it ("Stars"), and the lit stars
// ("StarsActive") that come on as the score passes each threshold. The bar keeps only the latest
// score and slides to it in its next frame. Each threshold is a Requirement of its own, owned by
// the bar for the whole scene; a lit star stays lit.
//
// A level whose thresholds are not three numbers shows no stars (and logs it).

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace tartlet {
class Slider;
}
namespace Fx {
class EffectProc;
}

class Requirement;

class UIScoreBar : public tartlet::Component {
public:
    static constexpr int kStars = 3;
    /// How long the slider takes to reach a new score.
    static constexpr float kSlideTime = 0.2f;

    UIScoreBar();
    ~UIScoreBar() override;
    static void Describe(tartlet::Schema<UIScoreBar>& schema);

    void OnChangeScore(float value);
    void OnStarComplete(Requirement& req);
    /// The three thresholds of a "1000;3000;5000" text; empty unless there are exactly three.
    static std::vector<float> ParseThresholds(const std::string& text);

    tartlet::Ref<tartlet::Slider> slider;
    tartlet::Ref<tartlet::Object> stars;
    tartlet::Ref<tartlet::Object> starsActive;
    tartlet::Ref<Fx::EffectProc> effectProc;
    float curValue = 0;
    std::vector<std::unique_ptr<Requirement>> starsReq;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    tartlet::ListenerId listener_ = 0;
};
