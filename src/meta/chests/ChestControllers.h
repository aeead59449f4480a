#pragma once
// The two chests beside the level path. The level chest fills with the levels reached (one chest
// every 20), the star chest with the stars won (one every 30). Both recompute their ready count
// from the save whenever the map sets their count, show a badge "xN" while any is ready and, when
// pressed with one ready, choose its rewards, pay them at once and hand them to the chest panel to
// show; without one ready the press shows what the chest needs. Presses closer than 0.3 s count
// once, and a chest whose panel is still open does not open another.
//
// The chest panel shows one or three reward lines: a tap plays "Trig", 5 s later the claim button
// comes, and the claim flies the icons to their counters and closes the panel.

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"
#include "meta/chests/Reward.h"

#include <functional>
#include <vector>

namespace tartlet {

class Animator;
class Image;
class Slider;
class SpriteRenderer;
class Text;
class UIDescChestPanel;

/// What the two chests share: the ready count and its looks, the press guard and the opening.
class ChestController : public Component {
public:
    static constexpr float kPressGuard = 0.3f;  // real seconds
    static constexpr float kSmallRewardRatio = 0.9f;

    int ChestCount() const { return chestCount_; }
    void ChestCount(int value);
    int CurrentAmount() const { return currentAmount_; }
    virtual void CurrentAmount(int value) = 0;

    void SubstractChest();
    /// Opens the next chest; false (nothing paid) while the panel shows another.
    bool GetChest();
    void DebugGetChest() { GetChest(); }
    void PlayAnim();
    bool opening() const { return opening_; }
    /// The pack for the next chest, `random01` a draw in [0, 1] and `pick` an index draw.
    const std::vector<Reward>* ChooseRewards(int received, float random01, int pick) const;
    /// The pack for the next chest with the app's draws; none without a reward table.
    const std::vector<Reward>* ChangeRevard();

    Ref<Text> CountLabel, ChestCountLabel;
    /// The badge behind ChestCountLabel, shown with it.
    Ref<Object> Badge;
    SpriteRef ActiveChest, InactiveChest;
    Ref<Object> ButtonOpen, ImageTitle;
    Ref<Image> ChestIcon;
    std::vector<RewardPack> FierstRewards, SmallRewards;
    float SmallRewardRatio = kSmallRewardRatio;
    Ref<Animator> anim;
    /// The description popup; the published one when unset (it publishes itself only once it
    /// has been shown, as it starts inactive).
    Ref<UIDescChestPanel> descPanel;

protected:
    UIDescChestPanel* Description() const;
    template <typename T>
    static void DescribeChest(Schema<T>& schema);
    void OnCreated() override;

    virtual bool happy() const = 0;
    virtual int received() const = 0;
    virtual void received(int value) = 0;
    /// How many chests come fixed before the draws start.
    virtual int fixedChests() const = 0;
    virtual void ShowDescription() = 0;
    virtual void OnReadyLook(bool ready) = 0;
    virtual void OnClaimed() {}
    virtual const char* source() const = 0;

    int chestCount_ = 0, currentAmount_ = 0, oldCount_ = 0;
    bool opening_ = false;
    double lastClick_ = -1e9;
};

class HappyChestController : public ChestController {
public:
    static void Describe(Schema<HappyChestController>& schema);
    static constexpr int kLevelsPerChest = 20;
    static inline Ref<HappyChestController> inst;

    /// `count`: the number of the level being reached (the saved level + 1).
    void SetCount(int count);
    void CurrentAmount(int value) override;
    using ChestController::CurrentAmount;
    void ShowRateIfPossible();
    /// The next multiple of 20 above the level last set.
    int Goal() const { return oldCount_ - oldCount_ % kLevelsPerChest + kLevelsPerChest; }

    Ref<Object> TextLabel;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    bool happy() const override { return true; }
    int received() const override;
    void received(int value) override;
    int fixedChests() const override { return 5; }
    void ShowDescription() override;
    void OnReadyLook(bool ready) override;
    void OnClaimed() override { ShowRateIfPossible(); }
    const char* source() const override { return "QuenburyChest"; }

private:
    ListenerId language_ = 0;
};

class StarChestController : public ChestController {
public:
    static void Describe(Schema<StarChestController>& schema);
    static constexpr int kStarsPerChest = 30;
    static inline Ref<StarChestController> inst;

    /// `count`: the star total. The first call for a player lifts a saved total that fell behind
    /// the chests already received.
    void SetCount(int count);
    void AddOne();
    void CurrentAmount(int value) override;
    using ChestController::CurrentAmount;
    void AddStarTest();

    Ref<Slider> ProgressSlider;
    float SliderSpeed = 1;
    int DebugCount = 40;

protected:
    void OnCreated() override;
    void OnFrame() override;
    bool happy() const override { return false; }
    int received() const override;
    void received(int value) override;
    int fixedChests() const override { return 2; }
    void ShowDescription() override;
    void OnReadyLook(bool ready) override;
    const char* source() const override { return "DavudChest"; }

private:
    float sliderTarget_ = 0;
};

class ChestPanelController : public Component {
public:
    static void Describe(Schema<ChestPanelController>& schema);
    enum class ChestStep { None, Showed, Opening, Opened };
    static constexpr float kOpenSeconds = 5;
    static inline Ref<ChestPanelController> inst;

    bool Show(bool happy, const std::vector<Reward>& rewards, std::function<void()> callback);
    void Clicked();
    ChestStep step() const { return Step; }

    Ref<Object> OpenButton, ClaimButton, TapLabel;
    std::vector<SpriteRef> Digits, MoneyDigits;
    SpriteRef MoneySprite;
    Ref<Object> DigitMiddle, DigitLeft, DigitRight;
    Ref<Image> DigitRendererMiddle, DigitRendererLeft, DigitRendererRight;
    Ref<Object> MoneyDigitMiddle, MoneyDigitLeft, MoneyDigitRight;
    Ref<Image> MoneyDigitRendererMiddle, MoneyDigitRendererLeft, MoneyDigitRendererRight;
    Ref<Image> ImageMiddle, ImageLeft, ImageRight;
    Ref<Object> HappyTop, HappyBottom, StarTop, StarBottom;
    bool IsOpenPanel = false;
    Ref<Animator> Anim;

protected:
    void OnCreated() override;

private:
    struct Slot {
        Ref<Image>* icon;
        Ref<Object>* digit;
        Ref<Image>* digitImage;
        Ref<Object>* money;
        Ref<Image>* moneyImage;
    };
    void Fill(const Slot& slot, const Reward& reward);
    Routine SetOpened();

    std::vector<Reward> rewards_;
    ChestStep Step = ChestStep::None;
    std::function<void()> callback_;
};

class UIDescChestPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIDescChestPanel>& schema);
    static inline Ref<UIDescChestPanel> inst;

    void Init(const SpriteRef& sprite, const std::string& desc, const std::string& title, int numeral);

    Ref<Text> title, text;
    Ref<Image> icon;

protected:
    void OnCreated() override {
        UIBasePanel::OnCreated();
        inst = this;
    }
};

}  // namespace tartlet
