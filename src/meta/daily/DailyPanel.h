#pragma once
// The seven-day calendar of the daily reward. On a map visit while connected the game-server
// client asks whether a reward is due and, on "1", calls StartServerDay; the map's small daily
// button then shows the day and opens the panel. Shown, the panel opens today's slot after 2 s and
// offers the claim after 3.5 s; a claim counts from 3 s. The claim asks the server to record it
// (the server refuses a second claim of the day) and, on its answer, advances "dayB" and grants the
// day's coins or booster. The answer may come after the map is gone: it still pays, once.
//
// The calendar position is the save's dayB: 0 for day 1 to 6 for day 7; 7 after a full week,
// which the next StartServerDay turns back to 0.

#include "core/panels/UIBasePanel.h"
#include "core/types/ItemType.h"
#include "engine/render/Sprites.h"

#include <functional>
#include <string>
#include <vector>

namespace tartlet {

class Animator;
class Image;
class Object;
class Terms;
class Text;

struct DailyReward {
    static void Describe(Schema<DailyReward>& schema);
    bool UseMoney = false;
    int Money = 0;  // coins, and every slot's count label
    ItemType Item = ItemType::None;
};

enum class DailySlotState { CanBeOpen = 0, Opening = 1, Opened = 2, Closed = 3 };

class DailySlot : public Component {
public:
    static void Describe(Schema<DailySlot>& schema);
    static constexpr float kOpenTime = 0.4f;

    void SetIcon(const SpriteRef& sprite);
    void SetCount(int count);
    /// Shows the state at once, without its transition.
    void SetInstant(DailySlotState state);
    void Open();
    DailySlotState state() const { return _state; }

    Ref<Animator> Anim;
    Ref<Image> RewardIcon;
    Ref<Text> Count;

private:
    void SetState(DailySlotState state);
    Routine Opening();
    DailySlotState _state = DailySlotState::Closed;
};

class DailyPanel : public UIBasePanel {
public:
    static void Describe(Schema<DailyPanel>& schema);
    static constexpr int kDays = 7;
    static constexpr float kOpenDelay = 2;
    static constexpr float kClaimDelay = 1.5f;

    void StartServerDay();
    void SetDay(int currentDay, bool canOpen);
    void ButtonPressed();
    void DebugShow() { Show(); }
    void DebugSetDay() { SetDay(DebugCurrentDay, DebugCanOpen); }
    /// What a claim does with the server's answer (any text): pays `reward`, advances the day, and
    /// puts the panel away when it still lives.
    static std::function<void(const std::string&)> ClaimAnswer(Ref<DailyPanel> panel, DailyReward reward);
    /// Pays one day's reward: coins, or one booster whatever the label shows.
    static void Grant(const DailyReward& reward, bool onMap);
    /// Flies the claimed slot's icon to its counter through the map's reward animator.
    void FlyReward(const DailyReward& reward);
    /// "DailyDay" as a format, or "DAY {0}", filled with `day`.
    static std::string DayText(const Terms* terms, int day);

    bool Initialized = false;
    SpriteRef MoneySprite;
    Ref<Object> ClaimButton;
    std::vector<Ref<DailySlot>> Slots;
    std::vector<DailyReward> Rewards;
    std::vector<Ref<Text>> DayLabels;
    float MinViewTime = 3;
    int DebugCurrentDay = 2;
    bool DebugCanOpen = true;
    int CurrentDay = 0;
    bool CanOpen = false;
    std::string CurrentDayString;

protected:
    void OnStarted() override;
    void OnShow() override;

private:
    void LocalizePanel();
    void ActivateSlot();
    void ShowClaim(bool shown, bool interactable);
    Routine OpenTarget();

    int _targetSlotId = -1;
    double _endTime = 0;  // real seconds since start-up
};

}  // namespace tartlet
