#pragma once
// The win panel that the result summary queues after a won level. When it shows it lights the
// stars reached, grants the fixed reward (50 coins, 100 on a hard level, and one unit of premium
// currency), reports it, and 0.8 s later plays a coin shower into the coin counter; 4.3 s after
// showing it leaves the level by itself (to the second level right after the first was won, else
// to the map), unless its close button or the summary's next-level press did first.
//
// UILevelResultLose only names the level.

#include "core/panels/UIBasePanel.h"

namespace tartlet {
class Text;
}

class UILevelResultWin : public tartlet::UIBasePanel {
public:
    static constexpr int kBaseReward = 50;
    static constexpr int kPremReward = 1;
    static constexpr int kFlyingCoins = 10;
    static constexpr float kCoinInterval = 0.2f;
    static constexpr float kShowerDelay = 0.8f;
    static constexpr float kReturnDelay = 3.5f;

    static void Describe(tartlet::Schema<UILevelResultWin>& schema);

    void OnClickPostBtn();
    void OnClickCloseBtn();
    /// The summary's buttons, for the panel's own buttons.
    void OnNextClick();
    void OnNextLevelClick();
    void LoadScene();
    /// Counts the number `label` shows to `count` over `seconds`.
    static void FxCountMoney(tartlet::Text* label, int count, float seconds);
    tartlet::Routine StarCreateFx();
    void MoneyCreateFx();
    /// The next level will be loaded by the summary: this panel's own return must not run.
    void CancelReturn();
    /// The reward of the last showing.
    int reward() const { return reward_; }

    tartlet::Ref<tartlet::Text> totalMoneyText;
    tartlet::Ref<tartlet::Text> levelText;
    tartlet::Ref<tartlet::Text> levelMoneyText;
    tartlet::Ref<tartlet::Text> TotalNumMoneyText;
    tartlet::Ref<tartlet::Text> TotalNumPremText;
    tartlet::Ref<tartlet::Object> money;
    tartlet::Ref<tartlet::Object> moneyTarget;
    tartlet::Ref<tartlet::Object> flyMoney;
    tartlet::Ref<tartlet::Object> textMoney;
    tartlet::Ref<tartlet::Object> buttons;
    tartlet::Ref<tartlet::Object> star1;
    tartlet::Ref<tartlet::Object> star2;
    tartlet::Ref<tartlet::Object> star3;
    bool isLoading = false;

protected:
    void OnShow() override;

private:
    void ShowStars();
    void Grant();
    tartlet::Routine ShowEffectFly();
    tartlet::Routine TotalNumMoneyCount();
    tartlet::Routine TotalNumPremCount();

    int reward_ = 0;
};

class UILevelResultLose : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UILevelResultLose>& schema);

    /// The summary's buttons, for the panel's own buttons.
    void OnReplayClick();
    void OnCloseClick();

    tartlet::Ref<tartlet::Text> levelText;

protected:
    void OnShow() override;
};
