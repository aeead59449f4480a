#pragma once
// The panel before play: it names the level, offers the three start boosters (a toggle counts
// its booster as chosen when it is switched off), takes over a booster that the advice panel
// proposed before a replay, shows the hard-level look, starts the booster tutorials of three
// fixed levels, and starts the level or leaves to the map. The hub shows it 0.5 s into the
// level scene once the player's progress has reached the third level; before that the hub
// presses play itself.
//
// Play acts once per scene: a double tap, or a tap after close, must not start the level twice.

#include "core/panels/UIBasePanel.h"

namespace tartlet {
class Image;
class Text;
class Toggle;
}  // namespace tartlet

class BGData;

class UIStartLevelPanel : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UIStartLevelPanel>& schema);

    void OnPlayClick();
    void OnCloseClick();
    void OnConnectClick();
    void HideConnectPanel() {}
    void ClickAdvicePanel();
    void CheckUseBooster();
    void SetHardSprites();
    void SetEasySprite();
    bool played() const { return played_; }

    tartlet::Ref<tartlet::Text> levelText;
    tartlet::Ref<tartlet::Object> SelectBosterText;
    tartlet::Ref<tartlet::Object> HardLevelText;
    tartlet::Ref<tartlet::Toggle> doubleLineToggle;
    tartlet::Ref<tartlet::Toggle> doubleDombToggle;
    tartlet::Ref<tartlet::Toggle> superToggle;
    tartlet::Ref<tartlet::Image> bg;
    tartlet::Ref<tartlet::Image> TitleImage;
    tartlet::Ref<BGData> bgData;
    bool disableBtn = false;

protected:
    void OnStarted() override;
    void OnShow() override;

private:
    bool played_ = false;
};
