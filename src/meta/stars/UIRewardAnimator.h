#pragma once
// Rewards that fly to their counters. Animate clones each reward icon (or its group, with
// `useParent`) where it stands and sends the copy along a curve towards the coin counter (coin
// lines) or the booster counter, shrinking to nothing in 0.6 s; the coins then roll up on the coin
// label (AnimateMoneyEffect: from the old balance to the new one, 0.2 s later, over 1 s; the
// coins were paid before). UIRewardItem is a reward's icon with its count; UIMoneyFly flies one
// coin from a point to the coin counter.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"
#include "meta/chests/Reward.h"

#include <string>
#include <vector>

namespace tartlet {

class Image;
class Text;

/// One entry of the daily reward as the fly needs it.
struct DailyRewardLine {
    bool UseMoney = false;
    int Money = 0;
};

class UIRewardAnimator : public Component {
public:
    static void Describe(Schema<UIRewardAnimator>& schema);

    static constexpr float kFlySeconds = 0.6f;

    void Animate(const std::vector<Object*>& objects, const std::vector<Reward>* rewards,
                 const std::vector<DailyRewardLine>* dailyRewards, bool useParent);
    void TestAnimate();
    /// The coins that Animate rolls up for these lines.
    static int Coins(const std::vector<Reward>& rewards);

    /// One clone's flight to the coin counter or the booster counter (it destroys itself on arrival).
    void MoveToMoneyTarget(Object& clone);
    void MoveToBonusTarget(Object& clone);

    Ref<Object> BonusTarget, MoneyTarget;
    std::vector<Ref<Object>> TestObjects;
    std::vector<Reward> TestRewards;

private:
    void Fly(Object& clone, Object* target, float overshoot);
};

class AnimateMoneyEffect : public Component {
public:
    static void Describe(Schema<AnimateMoneyEffect>& schema);
    static inline Ref<AnimateMoneyEffect> inst;

    void Animate(int count);
    bool animating() const { return animating_; }

    Ref<Text> Label;
    float Delay = 0.2f, Length = 1;

protected:
    void OnStarted() override { inst = this; }
    void OnDestroyed() override {
        if (inst.get() == this) inst.reset();
    }
    void OnFrame() override;

private:
    int from_ = 0, to_ = 0;
    bool animating_ = false;
    double startTime_ = 0, endTime_ = 0;
};

class UIRewardItem : public Component {
public:
    static void Describe(Schema<UIRewardItem>& schema);
    void Init(const std::string& count, const SpriteRef& sprite);

    Ref<Text> rewardCount;
    Ref<Image> rewardImage;
};

class UIMoneyFly : public Component {
public:
    static void Describe(Schema<UIMoneyFly>& schema);
    static inline Ref<UIMoneyFly> inst;

    /// A coin from `from` (world) to the coin counter.
    void Fly(const glm::vec3& from);

    Ref<Object> moneyEndPos;
    std::string money;

protected:
    void OnCreated() override { inst = this; }
    void OnDestroyed() override {
        if (inst.get() == this) inst.reset();
    }
};

}  // namespace tartlet
