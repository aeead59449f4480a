#pragma once
// The booster toggles. UIBonus arms one booster of the level's bar for the next tap
// (ItemManager::selectItem); UIPowerUp, on the start panel, chooses a start booster
// (ItemManager::startItems), its toggle off meaning chosen. Both show the count badge while the
// player owns some and the buy badge while not, and open the purchase panel instead of arming or
// choosing what the player does not own. A toggle is locked, shows its lock and takes no input
// before its level (lockLevel, counted from 1).
//
// The bar's toggles follow the counts and the spending of boosters from their start: they let go
// when disabled and take hold again, with the current count, when enabled once more (the header
// hides and shows with the settings).

#include "core/types/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tartlet {
class Text;
class Toggle;
}  // namespace tartlet

class UIBonus : public tartlet::Component {
public:
    static constexpr int kDefaultLockLevel = 11;
    /// The purchase panel, found by name.
    static constexpr const char* kBuyPanel = "PowerUpBuyPanel";

    static void Describe(tartlet::Schema<UIBonus>& schema);

    void Refresh(float value);
    void OnValueChange(bool value);
    void OnClickBtnPlus();
    /// A booster was spent: the pet cheers and the toggle lets go.
    void OnUseBonus();
    bool isLocked() const { return locked_; }

    ItemType itemType = ItemType::None;
    tartlet::Ref<tartlet::Toggle> toggle;
    tartlet::Ref<tartlet::Object> btnPlus;
    tartlet::Ref<tartlet::Object> textNum;
    tartlet::Ref<tartlet::Object> lockObj;
    tartlet::Ref<tartlet::Object> icon;
    int lockLevel = kDefaultLockLevel;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe();
    void Unsubscribe();

    tartlet::Ref<tartlet::Text> _textCount;
    bool locked_ = true;
    bool started_ = false;
    tartlet::ListenerId countListener_ = 0;
    tartlet::ListenerId useListener_ = 0;
};

class UIPowerUp : public tartlet::Component {
public:
    static constexpr int kDefaultLockLevel = 7;

    static void Describe(tartlet::Schema<UIPowerUp>& schema);

    void Refresh(float value);
    /// select: the toggle's new value; off chooses the booster.
    void OnSelect(bool select);
    void OnClickBtnPlus();

    ItemType itemType = ItemType::None;
    tartlet::Ref<tartlet::Toggle> toggle;
    tartlet::Ref<tartlet::Object> textNum;
    tartlet::Ref<tartlet::Object> btnPlus;
    tartlet::Ref<tartlet::Object> lockObj;
    tartlet::Ref<tartlet::Object> icon;
    int lockLevel = kDefaultLockLevel;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    tartlet::ListenerId countListener_ = 0;
};
