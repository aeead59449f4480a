/*
 * Sends copies of reward icons to their counters and rolls the coin label up to the new balance.
 * Animate sorts the copies into coins and boosters, Fly moves each one with a tween that destroys
 * it at the end, and the coin total goes to the AnimateMoneyEffect instance if there is one. That
 * effect reads the stored balance, so the coins must be credited before Animate is called.
 * UIMoneyFly works apart from this chain and flies a single coin.
 */
#include "meta/stars/UIRewardAnimator.h"

#include "board/effects/FxManager.h"
#include "core/stats/PlayerData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <algorithm>

namespace tartlet {
namespace {

/// The coin's flight to the counter, as long as the board's star flight.
constexpr float kCoinFlySeconds = 1.0f;

// How far the curve's third point lies along the height difference; above 1 means past the target.
constexpr float kCoinOvershoot = 1.05f, kBoosterOvershoot = 1.1f;

// The clamp keeps the result between a and b, which is why Fly computes its overshooting point by
// hand: a factor of 1.05 would come out as 1 here.
float LerpFloat(float a, float b, float f) {
    return a + (b - a) * std::clamp(f, 0.0f, 1.0f);
}

// A cubic curve: t = 0 gives p[0] and t = 1 gives p[3], while the two middle points only pull the
// path towards them.
glm::vec3 Bezier(const glm::vec3 (&p)[4], float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

void UIRewardAnimator::Describe(Schema<UIRewardAnimator>& schema) {
    schema.Field("BonusTarget", &UIRewardAnimator::BonusTarget);
    schema.Field("MoneyTarget", &UIRewardAnimator::MoneyTarget);
    schema.Field("TestObjects", &UIRewardAnimator::TestObjects);
    schema.Field("TestRewards", &UIRewardAnimator::TestRewards);
    schema.Operation("TestAnimate", &UIRewardAnimator::TestAnimate);
}

// Equals the total in Animate as long as Animate gets at least as many objects as rewards.
int UIRewardAnimator::Coins(const std::vector<Reward>& rewards) {
    int total = 0;
    for (const Reward& reward : rewards) {
        if (reward.IsCoins()) total += MoneyOf(reward.money);
    }
    return total;
}

// Objects and lines are paired by index, and dailyRewards counts only when rewards is null. An
// object past the end of the list flies to the booster counter and adds no coins. A line's coins
// are summed before its object is checked, so a null object loses the flight but not the amount.
void UIRewardAnimator::Animate(const std::vector<Object*>& objects, const std::vector<Reward>* rewards,
                               const std::vector<DailyRewardLine>* dailyRewards, bool useParent) {
    int total = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        bool coins = false;
        if (rewards && i < rewards->size()) {
            coins = (*rewards)[i].IsCoins();
            if (coins) total += MoneyOf((*rewards)[i].money);
        } else if (!rewards && dailyRewards && i < dailyRewards->size()) {
            coins = (*dailyRewards)[i].UseMoney;
            if (coins) total += (*dailyRewards)[i].Money;
        }
        Object* source = objects[i];
        if (source && useParent && source->parent()) source = source->parent();
        if (!source) continue;
        const glm::vec3 at = source->position();
        const glm::vec3 scale = source->lossyScale();
        Object* clone = engine().Clone(*source, &object());
        if (!clone) continue;
        // The clone hangs under this object, so the icon's world scale is written as its local
        // scale; the two look alike while this object is itself unscaled. A cloned parent keeps
        // its own local scale.
        if (!useParent) clone->localScale(scale);
        clone->position(at);
        if (coins) {
            MoveToMoneyTarget(*clone);
        } else {
            MoveToBonusTarget(*clone);
        }
    }
    if (total > 0 && AnimateMoneyEffect::inst) AnimateMoneyEffect::inst->Animate(total);
}

void UIRewardAnimator::MoveToMoneyTarget(Object& clone) {
    Fly(clone, MoneyTarget.get(), kCoinOvershoot);
}

void UIRewardAnimator::MoveToBonusTarget(Object& clone) {
    Fly(clone, BonusTarget.get(), kBoosterOvershoot);
}

// From (0, 0) to a target at (200, 100) a coin's points are (0, 0), (0, 70), (60, 105) and (140,
// 98); a booster has 110 in place of 105. Without a target the points coincide and the copy
// shrinks on the spot.
void UIRewardAnimator::Fly(Object& clone, Object* target, float overshoot) {
    const glm::vec3 o = clone.position();
    const glm::vec3 t = target ? target->position() : o;
    // The path bends up past the target and ends just short of it, as the copy shrinks away.
    const glm::vec3 points[4] = {o,
                                 {o.x, LerpFloat(o.y, t.y, 0.7f), o.z},
                                 {LerpFloat(o.x, t.x, 0.3f), o.y + (t.y - o.y) * overshoot, o.z},
                                 {LerpFloat(o.x, t.x, 0.7f), LerpFloat(o.y, t.y, 0.98f), t.z}};
    const glm::vec3 startScale = clone.localScale();
    // The callbacks hold a Ref and the engine pointer but not this animator, and they check the
    // Ref each time because the copy may be destroyed in mid-flight.
    Ref<Object> flying(&clone);
    Tweens& tweens = Tweens::Of(engine());
    Engine* owner = &engine();
    tweens
        .Value(0, 1, kFlySeconds,
               [flying, points, startScale](float f) {
                   if (Object* moving = flying.get()) {
                       moving->position(Bezier(points, f));
                       moving->localScale(startScale * (1 - f));
                   }
               })
        .Easing(Ease::Linear)
        .OnComplete([flying, owner] {
            if (Object* moving = flying.get()) owner->Destroy(moving);
        });
}

// Passes useParent, so what flies is a copy of each test object's parent where it has one.
void UIRewardAnimator::TestAnimate() {
    std::vector<Object*> objects;
    for (const Ref<Object>& test : TestObjects) {
        if (!test) continue;
        test->SetActive(true);
        objects.push_back(test.get());
    }
    Animate(objects, &TestRewards, nullptr, true);
}

void AnimateMoneyEffect::Describe(Schema<AnimateMoneyEffect>& schema) {
    schema.Field("Label", &AnimateMoneyEffect::Label);
    schema.Field("Delay", &AnimateMoneyEffect::Delay);
    schema.Field("Length", &AnimateMoneyEffect::Length);
}

// Works back from the balance already paid: with 150 stored and a count of 50 the label runs from
// 100 to 150. A call during a running roll replaces its range and times. Unscaled time keeps the
// roll independent of the game's time scale.
void AnimateMoneyEffect::Animate(int count) {
    const double now = engine().time().unscaledTime;
    const int balance = Exp::PlayerData::GetInt("money");
    from_ = balance - count;
    to_ = balance;
    startTime_ = now + Delay;
    endTime_ = startTime_ + Length;
    animating_ = true;
}

void AnimateMoneyEffect::OnFrame() {
    const double now = engine().time().unscaledTime;
    if (!animating_ || now < startTime_) return;
    if (now > endTime_) {
        animating_ = false;
        // Reads the balance again instead of using to_, so coins gained or spent during the roll
        // show up in the final number.
        if (Label) Label->text(std::to_string(Exp::PlayerData::GetInt("money")));
        return;
    }
    // The lower bound avoids a division by zero when Length is 0.
    const double progress = (now - startTime_) / std::max(1e-6, endTime_ - startTime_);
    if (Label) Label->text(std::to_string(static_cast<int>(from_ + (to_ - from_) * progress)));
}

void UIRewardItem::Describe(Schema<UIRewardItem>& schema) {
    schema.Field("rewardCount", &UIRewardItem::rewardCount);
    schema.Field("rewardImage", &UIRewardItem::rewardImage);
}

// The count comes as finished text, so any formatting is up to the caller.
void UIRewardItem::Init(const std::string& count, const SpriteRef& sprite) {
    if (rewardCount) rewardCount->text(count);
    if (rewardImage) rewardImage->sprite(sprite);
}

void UIMoneyFly::Describe(Schema<UIMoneyFly>& schema) {
    schema.Field("moneyEndPos", &UIMoneyFly::moneyEndPos);
    schema.Field("money", &UIMoneyFly::money);
}

void UIMoneyFly::Fly(const glm::vec3& from) {
    object().SetActive(true);
    if (money.empty()) return;
    Object* coin = engine().Instantiate(money, &object());
    if (!coin) return;
    coin->position(from);
    // The board's star flight runs where its effect manager lives (a level); elsewhere (the map)
    // the same one-second flight is a tween.
    if (Fx::FxManager::current && moneyEndPos) {
        // From here the coin is left to StarFlyTo; the destroy below belongs to the tween alone.
        Fx::FxManager::StarFlyTo(*coin, *moneyEndPos);
        return;
    }
    // Without a counter the coin stays at its start for the second and is then destroyed.
    const glm::vec3 to = moneyEndPos ? moneyEndPos->position() : from;
    Ref<Object> flying(coin);
    Engine* owner = &engine();
    Tweens::Of(engine())
        .Move(*coin, to, kCoinFlySeconds, Space::World)
        .Easing(Ease::InQuad)
        .OnComplete([flying, owner] {
            if (Object* moving = flying.get()) owner->Destroy(moving);
        });
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIRewardAnimator, "UIRewardAnimator")
TARTLET_COMPONENT_NAMED(tartlet::AnimateMoneyEffect, "AnimateMoneyEffect")
TARTLET_COMPONENT_NAMED(tartlet::UIRewardItem, "UIRewardItem")
TARTLET_COMPONENT_NAMED(tartlet::UIMoneyFly, "UIMoneyFly")
