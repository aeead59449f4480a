/*
 * Runs the daily reward from calendar state to payout. SetDay turns a day number and a can-claim
 * flag into slot states and remembers the one claimable slot in `_targetSlotId`, with -1 for none.
 * OnShow repeats SetDay with the stored values, then a routine opens that slot and brings up the
 * claim button. ButtonPressed sends the claim, and the callback from ClaimAnswer advances the
 * saved day and pays, with or without a living panel. DailyPanelMiniView polls Initialized,
 * CanOpen and CurrentDayString, so changes to them reach the map's button without a call.
 */
#include "meta/daily/DailyPanel.h"

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/text/Terms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/boosters/ItemManager.h"
#include "meta/map/UIMap.h"
#include "meta/stars/UIRewardAnimator.h"
#include "online/Analitics.h"
#include "online/GameServer.h"

namespace tartlet {
namespace {

constexpr const char* kStateParameter = "state";
constexpr float kSettleTime = 1;  // seconds the animator is advanced to show a state at once
constexpr int kCells = 8;         // the claim's cell number lies in 0..7
constexpr const char* kDayTerm = "DailyDay";
constexpr const char* kDayFallback = "DAY {0}";
constexpr int kDefaultLevel = -1;

bool Connected() {
    return GameServer::inst && GameServer::inst->isConnected;
}

}  // namespace

void DailyReward::Describe(Schema<DailyReward>& schema) {
    schema.Field("UseMoney", &DailyReward::UseMoney);
    schema.Field("Money", &DailyReward::Money);
    schema.Field("Item", &DailyReward::Item);
}

// ---- slots

void DailySlot::Describe(Schema<DailySlot>& schema) {
    schema.Field("Anim", &DailySlot::Anim);
    schema.Field("RewardIcon", &DailySlot::RewardIcon);
    schema.Field("Count", &DailySlot::Count);
    schema.Operation("Open", &DailySlot::Open);
}

void DailySlot::SetIcon(const SpriteRef& sprite) {
    if (RewardIcon && sprite) RewardIcon->sprite(sprite);
}

void DailySlot::SetCount(int count) {
    if (Count) Count->text(Format("x{0}", count));
}

void DailySlot::SetState(DailySlotState state) {
    _state = state;
    // The enum's numbers go straight to the animator (CanBeOpen 0, Opening 1, Opened 2, Closed 3),
    // so renumbering them would select other animations.
    if (Anim) Anim->SetInteger(kStateParameter, static_cast<int>(state));
}

void DailySlot::SetInstant(DailySlotState state) {
    SetState(state);
    // Advancing the animator by a full second inside this call carries it through the transition
    // that would otherwise play over the next frames.
    if (Anim) Anim->Update(kSettleTime);
}

void DailySlot::Open() {
    SetState(DailySlotState::Opening);
    StartRoutine(Opening());
}

// Runs on after Open has returned: the slot reads Opening for 0.4 s and Opened after that.
Routine DailySlot::Opening() {
    co_await Seconds(kOpenTime);
    SetState(DailySlotState::Opened);
}

// ---- the panel

void DailyPanel::Describe(Schema<DailyPanel>& schema) {
    DescribeBase(schema);
    schema.Field("MoneySprite", &DailyPanel::MoneySprite);
    schema.Field("ClaimButton", &DailyPanel::ClaimButton);
    schema.Field("Slots", &DailyPanel::Slots);
    schema.Field("Rewards", &DailyPanel::Rewards);
    schema.Field("DayLabels", &DailyPanel::DayLabels);
    schema.Field("MinViewTime", &DailyPanel::MinViewTime);
    schema.Field("DebugCurrentDay", &DailyPanel::DebugCurrentDay);
    schema.Field("DebugCanOpen", &DailyPanel::DebugCanOpen);
    schema.Operation("StartServerDay", &DailyPanel::StartServerDay);
    schema.Operation("ButtonPressed", &DailyPanel::ButtonPressed);
    schema.Operation("DebugShow", &DailyPanel::DebugShow);
    schema.Operation("DebugSetDay", &DailyPanel::DebugSetDay);
}

// `day` counts from 1 here, unlike the saved position: 3 gives "DAY 3" with the fallback pattern.
std::string DailyPanel::DayText(const Terms* terms, int day) {
    std::optional<std::string> pattern = terms ? terms->Find(kDayTerm) : std::nullopt;
    return Format(pattern ? *pattern : std::string(kDayFallback), day);
}

void DailyPanel::OnStarted() {
    const ItemManager* items = ItemManager::inst.get();
    // Slots and Rewards pair by index, and the shorter list sets the end. A booster without item
    // data keeps the icon it has but still gets its count.
    for (std::size_t i = 0; i < Slots.size() && i < Rewards.size(); ++i) {
        if (!Slots[i]) continue;
        const DailyReward& reward = Rewards[i];
        if (reward.UseMoney) {
            Slots[i]->SetIcon(MoneySprite);
        } else if (const ItemManager::ItemData* data = items ? items->GetItemData(reward.Item) : nullptr) {
            Slots[i]->SetIcon(data->icon);
        }
        Slots[i]->SetCount(reward.Money);
    }
}

void DailyPanel::StartServerDay() {
    if (!GameSave::inst) return;
    int day = GameSave::inst->dayB();
    Log::Info("Set dayB {}", day);
    if (day > kDays - 1) {
        day = 0;
        GameSave::inst->dayB(day);
    }
    SetDay(day, true);
}

// SetDay(2, true) marks slots 0 and 1 Opened, slot 2 CanBeOpen and the later ones Closed, with
// target 2 and the caption number "3". SetDay(2, false) marks slot 2 Opened as well and leaves the
// target at -1, so there is nothing to claim.
void DailyPanel::SetDay(int currentDay, bool canOpen) {
    // Offline, only Initialized changes; the day, the flag and the slots stay as they were.
    if (!Connected()) {
        Initialized = false;
        return;
    }
    Initialized = true;
    CurrentDay = currentDay;
    CurrentDayString = std::to_string(currentDay + 1);
    CanOpen = canOpen;
    _targetSlotId = -1;
    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        if (!Slots[i]) continue;
        DailySlotState state = DailySlotState::Opened;
        if (i > currentDay) {
            state = DailySlotState::Closed;
        } else if (canOpen && i == currentDay) {
            state = DailySlotState::CanBeOpen;
            _targetSlotId = i;
        }
        Slots[i]->SetInstant(state);
    }
    // The button stays hidden until OpenTarget has opened the slot.
    ShowClaim(false, false);
}

void DailyPanel::OnShow() {
    UIBasePanel::OnShow();
    LocalizePanel();
    // Applying the stored day again puts the slots back to their starting states and checks the
    // connection anew before the routine starts.
    SetDay(CurrentDay, CanOpen);
    ActivateSlot();
}

void DailyPanel::LocalizePanel() {
    int number = 0;
    for (const Ref<Text>& label : DayLabels) {
        if (label) label->text(DayText(engine().Service<Terms>(), ++number));
    }
}

void DailyPanel::ShowClaim(bool shown, bool interactable) {
    if (!ClaimButton) return;
    ClaimButton->SetActive(shown);
    if (auto* button = ClaimButton->GetComponent<Button>()) button->interactable(interactable);
}

void DailyPanel::ActivateSlot() {
    if (_targetSlotId < 0) {
        ShowClaim(false, false);
        return;
    }
    _endTime = engine().time().unscaledTime + MinViewTime;
    StartRoutine(OpenTarget());
}

Routine DailyPanel::OpenTarget() {
    co_await Seconds(kOpenDelay);
    // The target is checked again because SetDay may have run during the wait and cleared it.
    if (_targetSlotId >= 0 && Slots[_targetSlotId]) Slots[_targetSlotId]->Open();
    co_await Seconds(kClaimDelay);
    ShowClaim(true, true);
}

void DailyPanel::ButtonPressed() {
    // The button is locked before anything else, so a second tap cannot send another claim while
    // the answer is on its way.
    if (ClaimButton) {
        if (auto* button = ClaimButton->GetComponent<Button>()) button->interactable(false);
    }
    if (engine().time().unscaledTime < _endTime || _targetSlotId < 0) return;
    if (_targetSlotId >= static_cast<int>(Rewards.size())) return;
    Log::Info("Daily poluchen!");
    if (!Connected()) {
        Hide();
        Initialized = false;
        return;
    }
    // Range leaves out its upper bound. The cell only goes to the server; the reward paid is the
    // entry of Rewards at the target slot.
    int cell = engine().random().Range(0, kCells);
    GameServer::inst->ApplyDaylyReward(cell, ClaimAnswer(Ref<DailyPanel>(this), Rewards[_targetSlotId]));
}

std::function<void(const std::string&)> DailyPanel::ClaimAnswer(Ref<DailyPanel> panel, DailyReward reward) {
    // The answer may come after the map is gone: the reward is captured at the claim, and the
    // answer pays it and advances the day; only the visuals need the panel.
    return [panel, reward](const std::string& answer) {
        Log::Info("ApplyDaylyReward {}", answer);
        if (GameSave::inst) GameSave::inst->dayB(GameSave::inst->dayB() + 1);
        DailyPanel* self = panel.get();
        if (self) {
            // With these flags cleared, the map's small button hides on its next frame and does
            // not offer the same day again.
            self->CanOpen = false;
            self->Initialized = false;
            self->ShowClaim(false, false);
        }
        Grant(reward, UIMap::current.get() != nullptr);
        if (!self) return;
        self->Hide();
        // This still finds the claimed slot: `_targetSlotId` changes only in SetDay, not when a
        // claim is answered.
        self->FlyReward(reward);
    };
}

// Visual only. Grant has already paid by now, so an early return costs the flight and nothing
// else.
void DailyPanel::FlyReward(const DailyReward& reward) {
    UIMap* map = UIMap::current.get();
    if (!map || !map->rewardAnimator || _targetSlotId < 0 || _targetSlotId >= static_cast<int>(Slots.size())) return;
    DailySlot* slot = Slots[_targetSlotId].get();
    if (!slot || !slot->RewardIcon) return;
    std::vector<Object*> icons{&slot->RewardIcon->object()};
    const std::vector<DailyRewardLine> lines{{reward.UseMoney, reward.Money}};
    map->rewardAnimator->Animate(icons, nullptr, &lines, false);
}

void DailyPanel::Grant(const DailyReward& reward, bool onMap) {
    if (reward.UseMoney) {
        if (GameSave::inst) GameSave::inst->numMoney(GameSave::inst->numMoney() + reward.Money);
        Analitics::Reward("QuenburyChest", "coins", reward.Money, kDefaultLevel);
        // `onMap` only picks the place named in this event; the coins paid are the same either
        // way.
        Analitics::CoinsReceived("QuenburyChest", onMap ? "menu" : "match3", reward.Money);
        return;
    }
    Analitics::Reward("DailyBonus", ItemManager::ItemTypeToStr(reward.Item), 1, kDefaultLevel);
    ItemManager::AddItem(reward.Item, 1);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::DailyPanel, "DailyPanel")
TARTLET_COMPONENT_NAMED(tartlet::DailySlot, "DailySlot")
