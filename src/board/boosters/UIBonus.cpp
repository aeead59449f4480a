/*
 * Two booster toggles share the same helpers for the level lock, the purchase panel and the
 * finished-goals check. UIBonus arms a single item during play through ItemManager::selectItem,
 * while UIPowerUp edits the startItems list that is spent when the level begins. Both listen to
 * the item's count in PlayerData and swap between the count and the plus button as it changes.
 * Listeners are held only while the component is enabled, so each enable also reads the current
 * count.
 */
#include "board/boosters/UIBonus.h"

#include "board/boosters/UIBonusDescription.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "core/panels/UIBasePanel.h"
#include "core/stats/PlayerData.h"
#include "core/widgets/UIWidgets.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match3/boosters/ItemManager.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "pet/anim/AnimationController.h"

#include <algorithm>
#include <string>

namespace {

/// The toggle is locked before its level: the selected level's index is below lockLevel - 1.
bool LockedAt(int lockLevel) {
    // With lockLevel 5, level index 3 is locked (3 < 4) and index 4 is open. Without a
    // LevelManager the index counts as 0, so a lockLevel of 2 or more locks.
    const int level = LevelManager::inst ? LevelManager::inst->selectLevel() : 0;
    return level < lockLevel - 1;
}

void SetActive(const tartlet::Ref<tartlet::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowBuyPanel(ItemType type, bool inFront) {
    // The item is selected before the panel is looked up, so the selection changes even when no
    // purchase panel is found.
    if (ItemManager::inst) ItemManager::inst->SelectItemData(type);
    tartlet::UIBasePanel* panel = tartlet::UIBasePanel::GetPanel(UIBonus::kBuyPanel);
    if (!panel) return;
    if (inFront) {
        panel->ShowNext();
    } else {
        panel->Show();
    }
}

bool GoalsDone() {
    // No current level counts as goals not done, so the toggles and the plus button stay usable
    // then.
    return Level::current && Level::current->isCompleteAllReq();
}

}  // namespace

// ---- the bar's toggle

void UIBonus::Describe(tartlet::Schema<UIBonus>& schema) {
    schema.Field("itemType", &UIBonus::itemType);
    schema.Field("btnPlus", &UIBonus::btnPlus);
    schema.Field("textNum", &UIBonus::textNum);
    schema.Field("lockObj", &UIBonus::lockObj);
    schema.Field("icon", &UIBonus::icon);
    schema.Field("lockLevel", &UIBonus::lockLevel);
    schema.Operation("OnValueChange", &UIBonus::OnValueChange);
    schema.Operation("OnClickBtnPlus", &UIBonus::OnClickBtnPlus);
}
TARTLET_COMPONENT(UIBonus)

void UIBonus::OnStarted() {
    // The lock is decided once, here; a later change of the selected level does not reopen the
    // toggle.
    locked_ = LockedAt(lockLevel);
    toggle = object().GetComponent<tartlet::Toggle>();
    SetActive(btnPlus, !locked_);
    SetActive(textNum, !locked_);
    SetActive(icon, !locked_);
    SetActive(lockObj, locked_);
    if (toggle) toggle->interactable(!locked_);
    enabled(!locked_);
    // A locked toggle leaves before started_ is set, so OnEnabled never subscribes it.
    if (locked_) return;
    if (textNum) _textCount = textNum->GetComponentInChildren<tartlet::Text>(true);
    started_ = true;
    Subscribe();
}

void UIBonus::OnEnabled() {
    // Before the start the start subscribes; after it, every enable takes hold again.
    if (started_ && !locked_) Subscribe();
}

void UIBonus::OnDisabled() {
    Unsubscribe();
}

void UIBonus::Subscribe() {
    // Dropping any earlier listeners first makes a repeated call harmless: there is never more
    // than one of each kind.
    Unsubscribe();
    if (ItemManager::inst) useListener_ = ItemManager::inst->OnUseBonus.Add([this] { OnUseBonus(); }, this);
    const std::string key = ItemManager::ItemTypeToStr(itemType);
    countListener_ = Exp::PlayerData::Register(key, [this](float value) { Refresh(value); }, this);
    // Count changes made while unsubscribed were not heard, so the present value is read at once.
    Refresh(static_cast<float>(ItemManager::GetCount(itemType)));
    // A booster spent while the bar was away let go of its arming.
    if (toggle && toggle->isOn() && ItemManager::inst && ItemManager::inst->selectItem != itemType) {
        toggle->isOn(false);
    }
}

void UIBonus::Unsubscribe() {
    if (useListener_ && ItemManager::inst) ItemManager::inst->OnUseBonus.Remove(useListener_);
    // The key is built again from itemType, so itemType must not change between Subscribe and
    // Unsubscribe.
    if (countListener_) Exp::PlayerData::Unregister(ItemManager::ItemTypeToStr(itemType), countListener_);
    // Zero stands for "no listener"; both ids are reset even if ItemManager has gone, which lets
    // this run twice.
    useListener_ = 0;
    countListener_ = 0;
}

// A count of 3 shows the number and hides the plus; 0 or less does the reverse.
void UIBonus::Refresh(float value) {
    SetActive(textNum, value > 0);
    SetActive(btnPlus, value <= 0);
    if (_textCount) _textCount->text(std::to_string(static_cast<int>(value)));
}

// Switching off disarms the item and hides its description. Switching on has three outcomes:
// refused once the goals are done, armed if the item can be used, otherwise turned into a purchase
// offer with the toggle set back to off.
void UIBonus::OnValueChange(bool value) {
    if (UIGameMenuPopUp::inst) UIGameMenuPopUp::inst->Hide();
    ItemManager* items = ItemManager::inst.get();
    if (!value) {
        if (items) items->selectItem = ItemType::None;
        if (UIBonusDescription::inst) UIBonusDescription::inst->Hide();
        return;
    }
    if (GoalsDone()) {
        if (toggle) toggle->isOn(false);
        return;
    }
    if (ItemManager::CanUse(itemType)) {
        if (items) items->selectItem = itemType;
        if (UIBonusDescription::inst) UIBonusDescription::inst->Show(itemType);
        return;
    }
    OnClickBtnPlus();
    if (toggle) toggle->isOn(false);
}

void UIBonus::OnClickBtnPlus() {
    if (GoalsDone()) return;
    // Nothing stays armed once the purchase panel is asked for.
    if (ItemManager::inst) ItemManager::inst->selectItem = ItemType::None;
    if (UIBonusDescription::inst) UIBonusDescription::inst->Hide();
    ShowBuyPanel(itemType, false);
}

// The event names no item, so every subscribed toggle reacts to any use and switches itself off,
// not just the one whose item was spent.
void UIBonus::OnUseBonus() {
    if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayApplauseInGame();
    if (toggle) toggle->isOn(false);
}

// ---- the start panel's toggle

void UIPowerUp::Describe(tartlet::Schema<UIPowerUp>& schema) {
    schema.Field("itemType", &UIPowerUp::itemType);
    schema.Field("toggle", &UIPowerUp::toggle);
    schema.Field("textNum", &UIPowerUp::textNum);
    schema.Field("btnPlus", &UIPowerUp::btnPlus);
    schema.Field("lockObj", &UIPowerUp::lockObj);
    schema.Field("icon", &UIPowerUp::icon);
    schema.Field("lockLevel", &UIPowerUp::lockLevel);
    schema.Operation("OnSelect", &UIPowerUp::OnSelect);
    schema.Operation("OnClickBtnPlus", &UIPowerUp::OnClickBtnPlus);
}
TARTLET_COMPONENT(UIPowerUp)

void UIPowerUp::OnStarted() {
    const bool locked = LockedAt(lockLevel);
    if (locked) {
        // Hidden explicitly, because an OnEnabled that ran earlier may have let Refresh turn one
        // of the two on.
        SetActive(btnPlus, false);
        SetActive(textNum, false);
    } else {
        Refresh(static_cast<float>(ItemManager::GetCount(itemType)));
    }
    SetActive(icon, !locked);
    SetActive(lockObj, locked);
    if (toggle) toggle->interactable(!locked);
    enabled(!locked);
}

void UIPowerUp::OnEnabled() {
    // Unlike UIBonus::Subscribe, this does not drop an earlier listener first; it relies on
    // OnDisabled running between two enables.
    countListener_ =
        Exp::PlayerData::Register(ItemManager::ItemTypeToStr(itemType), [this](float value) { Refresh(value); }, this);
    if (ItemManager::inst) Refresh(static_cast<float>(ItemManager::GetCount(itemType)));
}

void UIPowerUp::OnDisabled() {
    if (countListener_) Exp::PlayerData::Unregister(ItemManager::ItemTypeToStr(itemType), countListener_);
    countListener_ = 0;
}

void UIPowerUp::Refresh(float value) {
    SetActive(textNum, value > 0);
    SetActive(btnPlus, value <= 0);
}

// The sense is inverted: true means the booster is not chosen and false means it is. A first tap
// that turns the toggle off adds the type to startItems, and the next one, turning it on, erases
// it.
void UIPowerUp::OnSelect(bool select) {
    if (auto* switcher = object().GetComponent<tartlet::UIToggleSwichImage>()) switcher->OnValueChanged(select);
    ItemManager* items = ItemManager::inst.get();
    // Without an ItemManager only the picture follows the toggle; no choice is recorded.
    if (!items) return;
    auto& chosen = items->startItems;
    if (select) {
        std::erase(chosen, itemType);
        return;
    }
    if (ItemManager::CanUse(itemType)) {
        // Each type is kept at most once. GameField::EmitStartBonuses launches pieces and calls
        // IncBonus per entry, and compares the list's size with a limit, so a duplicate would
        // count twice.
        if (std::find(chosen.begin(), chosen.end(), itemType) == chosen.end()) chosen.push_back(itemType);
        return;
    }
    // Not owned: undo the choice and offer the purchase in front of the start panel.
    if (toggle) toggle->SetIsOnWithoutNotify(true);
    // The silent reset above does not come back through OnSelect, so the picture has to be told
    // separately; it was switched to the chosen look at the top of this method.
    if (auto* switcher = object().GetComponent<tartlet::UIToggleSwichImage>()) switcher->OnValueChanged(true);
    OnClickBtnPlus();
}

void UIPowerUp::OnClickBtnPlus() {
    ShowBuyPanel(itemType, true);
}
