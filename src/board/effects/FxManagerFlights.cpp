// The director's flights to the level's HUD: goal copies, score stars, coins and food fly from
// where they were won to what counts them, and the counter bumps when they land. A flight only
// shows what is already counted; nothing waits for it. The caller has placed the copy at its
// target, which the flight reads as its end before moving the copy to the start, so the copy
// shows at the start in the same frame. The bump sits on the copy's runner: when the copy goes
// (or the icon does) the rest of the flight goes with it.
#include "board/effects/FxManager.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/pool/Assets.h"
#include "core/sound/GameSounds.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Fx {
namespace {

/// A copy shows at this scale at once, then grows to kGoalGrow.
constexpr float kStartScale = 1.2f;
constexpr float kGoalGrow = 2.0f;
constexpr float kGrowTime = 0.2f;
constexpr float kLandShrink = 0.1f;
/// The icon's bump when a copy lands: this scale, this long each way.
constexpr float kBump = 1.25f;
constexpr float kBumpTime = 0.15f;
/// The score number's life (its pop and fade are the template's own).
constexpr float kScoreLife = 1.0f;
constexpr float kScoreRise = 0.35f;  // world units
/// The coin path swings along the left of the screen through these world points.
constexpr glm::vec2 kCoinWay[] = {{-2.0f, -1.96f}, {-2.55f, 0.45f}, {-2.0f, 2.86f}};

std::shared_ptr<FxScale> ScaleStep(tartlet::Object& object, glm::vec3 to, float time) {
    auto step = std::make_shared<FxScaleTo>(&object, time);
    step->to = to;
    return step;
}

std::shared_ptr<FxMoveSpline> Path(tartlet::Object& object, std::vector<glm::vec3> points, float time,
                                   Transitions::TransitionFunction curve) {
    auto step = std::make_shared<FxMoveSpline>(&object, time);
    step->points = std::move(points);
    step->transitionFunction = curve;
    return step;
}

/// Scales another object than the one whose runner it is on; a step whose object is gone by the
/// time it runs does nothing (a battle level removes the goal item that finished in flight).
class FxScaleIcon : public Effect {
public:
    FxScaleIcon(tartlet::Object& runnerObject, tartlet::Object& icon, glm::vec3 to, float time)
        : Effect(&runnerObject, time), icon_(&icon), to_(to) {}

    void Start() override {
        Effect::Start();
        if (icon_) from_ = icon_->localScale();
    }
    void Update(float dt) override {
        Effect::Update(dt);
        if (icon_) icon_->localScale(from_ + (to_ - from_) * coef());
    }

private:
    tartlet::Ref<tartlet::Object> icon_;
    glm::vec3 from_{1};
    glm::vec3 to_;
};

/// The landing: the copy vanishes, the icon bumps, the copy goes.
void LandAndBump(EffectProc& runner, tartlet::Object& copy, tartlet::Object& icon) {
    runner.AddEffect(ScaleStep(copy, glm::vec3(0), 0));
    runner.AddEffect(std::make_shared<FxScaleIcon>(copy, icon, glm::vec3(kBump), kBumpTime));
    runner.AddEffect(std::make_shared<FxScaleIcon>(copy, icon, glm::vec3(1), kBumpTime));
    runner.AddEffect(std::make_shared<FxDestroy>(&copy, 0.0f));
}

/// Goal and apple flights: grow, fly, shrink, land.
void GoalFlight(tartlet::Object& copy, tartlet::Object& icon, std::vector<glm::vec3> points, float flight) {
    copy.SetActive(true);
    copy.localScale(glm::vec3(kStartScale));
    EffectProc& runner = FxManager::GetEffectProc(copy);
    runner.AddEffect(ScaleStep(copy, glm::vec3(kGoalGrow), kGrowTime));
    runner.AddEffect(Path(copy, points, flight, Transitions::easeInOut));
    runner.AddEffect(ScaleStep(copy, glm::vec3(1), kLandShrink));
    LandAndBump(runner, copy, icon);
    copy.position(points.front());
}

}  // namespace

void FxManager::ReqFlyTo(tartlet::Object& copy, tartlet::Object& icon) {
    if (!current) return;
    constexpr float kFlight = 1.0f;
    const glm::vec3 end = copy.position();
    const glm::vec3 p0 = lastDestroyPos;
    GoalFlight(copy, icon, {p0, p0 + glm::vec3(-0.5f, 0, 0), (p0 + end) * 0.5f + glm::vec3(-1, -1, 0), end}, kFlight);
}

void FxManager::ReqAppleFlyTo(tartlet::Object& copy, tartlet::Object& icon) {
    if (!current) return;
    constexpr float kFlight = 0.6f;
    const glm::vec3 end = copy.position();
    const glm::vec3 p0 = appleDestroyPos;
    GoalFlight(copy, icon, {p0, p0 + glm::vec3(-1.5f, -1.5f, 0), end}, kFlight);
}

void FxManager::ShowStar(tartlet::Object& star, glm::vec3 target) {
    if (!current) return;
    star.position(lastDestroyPos);
    EffectProc& runner = GetEffectProc(star);
    auto shine = std::make_shared<FxRotateTo>(&star, 2.0f);
    shine->targetName = "shine";
    shine->isLocal = true;
    shine->to = glm::vec3(0, 0, 360);
    shine->isNext = true;  // spins on while the star grows and flies
    runner.AddEffect(shine);
    auto grow = std::make_shared<FxScale>(&star, 0.3f);
    grow->from = glm::vec3(0);
    grow->to = glm::vec3(3, 3, 0);
    grow->transitionFunction = Transitions::easeOut;
    runner.AddEffect(grow);
    runner.AddEffect(std::make_shared<Effect>(&star, 0.3f));
    auto shrink = ScaleStep(star, glm::vec3(1, 1, 0), 0.5f);
    shrink->isNext = true;
    runner.AddEffect(shrink);
    auto fly = std::make_shared<FxMoveTo>(&star, 0.75f);
    fly->to = target;
    fly->transitionFunction = Transitions::easeIn;
    runner.AddEffect(fly);
    runner.AddEffect(ScaleStep(star, glm::vec3(1.2f, 1.2f, 0), 0.1f));
    runner.AddEffect(ScaleStep(star, glm::vec3(1, 1, 0), 0.1f));
}

void FxManager::MoneyFlyTo(tartlet::Object& coin, tartlet::Object& icon, tartlet::Object& start) {
    if (!current) return;
    constexpr float kFlight = 1.0f;
    const glm::vec3 end = coin.position();
    const glm::vec3 from = start.position();
    coin.SetActive(true);
    coin.localScale(glm::vec3(kStartScale));
    EffectProc& runner = GetEffectProc(coin);
    auto shrink = ScaleStep(coin, glm::vec3(1), kFlight);
    shrink->isNext = true;
    runner.AddEffect(shrink);
    std::vector<glm::vec3> points{from};
    for (const glm::vec2 way : kCoinWay) points.emplace_back(way, from.z);
    points.push_back(end);
    runner.AddEffect(Path(coin, std::move(points), kFlight, Transitions::linear));
    LandAndBump(runner, coin, icon);
    coin.position(from);
    GameSounds::MoveReqElem();
}

void FxManager::StarFlyTo(tartlet::Object& object, tartlet::Object& end) {
    if (!current) return;
    constexpr float kFlight = 1.0f;
    const glm::vec3 from = object.position();
    EffectProc& runner = GetEffectProc(object);
    runner.AddEffect(
        Path(object, {from, from - glm::vec3(0.1f, 0.1f, 0), end.position()}, kFlight, Transitions::linear));
    runner.AddEffect(std::make_shared<FxDestroy>(&object, 0.0f));
}

void FxManager::FoodFlyTo(tartlet::Object& food, tartlet::Object& icon, tartlet::Object& start) {
    if (!current) return;
    constexpr float kFlight = 1.0f;
    const glm::vec3 end = food.position();
    const glm::vec3 s = start.position();
    const glm::vec3 up(0, 1, 0);
    food.SetActive(true);
    food.localScale(glm::vec3(kStartScale));
    EffectProc& runner = GetEffectProc(food);
    auto shrink = ScaleStep(food, glm::vec3(1), kFlight);
    shrink->isNext = true;
    runner.AddEffect(shrink);
    runner.AddEffect(Path(food, {s, s + up, (s + end) * 0.5f + up, end}, kFlight, Transitions::linear));
    LandAndBump(runner, food, icon);
    food.position(s);
    GameSounds::MoveReqElem();
}

void FxManager::ShowScoreFx(int score, glm::vec3 point, glm::vec4 colour) {
    if (!current || !current->assets || !HasTemplate("ScoreFlyFx")) return;
    tartlet::Object* layer = current->fxContainer ? current->fxContainer.get() : &current->object();
    tartlet::Object* copy = Create("ScoreFlyFx", layer);
    if (!copy) return;
    copy->position(point);
    if (auto* label = copy->GetComponentInChildren<tartlet::Text>(true)) {
        label->text(std::to_string(score));
        auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        label->colour({channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)});
    }
    // It rises while its template's animation pops it in and fades it.
    EffectProc& runner = GetEffectProc(*copy);
    auto rise = std::make_shared<FxMove>(copy, kScoreLife);
    rise->from = point;
    rise->to = point + glm::vec3(0, kScoreRise, 0);
    rise->transitionFunction = Transitions::easeOut;
    runner.AddEffect(rise);
    runner.AddEffect(std::make_shared<FxDestroySpawner>(copy, 0.0f));
}

glm::vec3 FxManager::RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 angles) {
    return pivot + glm::quat(glm::radians(angles)) * (point - pivot);
}

}  // namespace Fx
