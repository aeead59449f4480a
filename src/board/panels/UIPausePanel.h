#pragma once
// The small panels that interrupt or close a level. The pause panel pauses the level while it
// shows and offers resume, settings and leave; leaving before the first move goes straight to the
// map, after a move it asks the leave confirmation first (the life the first move took is not
// given back) and then closes the level as a lost one. The confirmation (UILoseLifePanel) runs
// its callback on OK. The skip panel (UISkipPanel) takes one tap that shortens the end-of-level
// bonus phase.
//
// Leave acts once while its confirmation is open; cancelling the confirmation re-arms it.

#include "core/panels/UIBasePanel.h"

#include <functional>

namespace tartlet {
class Image;
}

class BGData;

class UIPausePanel : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UIPausePanel>& schema);

    void OnResumeClick();
    void OnClickOptions();
    void OnClickExitBtn();
    void ExitMap();

    bool disableBtn = false;

protected:
    void OnShow() override;
};

class UILoseLifePanel : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UILoseLifePanel>& schema);

    void OnOkClick();
    void OnCancelClick();
    /// Remembers the action and shows the panel.
    void ShowConfirm(std::function<void()> action);

    std::function<void()> callback;
    /// Called when the player backs out instead (the leave buttons re-arm themselves).
    std::function<void()> cancelled;
    tartlet::Ref<tartlet::Object> CrownWarning;
    tartlet::Ref<tartlet::Image> bg;
    tartlet::Ref<tartlet::Image> TitleImage;
    tartlet::Ref<BGData> bgData;
    bool disableBtn = false;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    bool accepted_ = false;
};

class UISkipPanel : public tartlet::UIBasePanel {
public:
    static void Describe(tartlet::Schema<UISkipPanel>& schema);

    void SetAction(std::function<void()> action) { clickedAction = std::move(action); }
    void OnClicked();
    bool IsSkipped() const { return isSkipped; }

    bool isSkipped = false;
    std::function<void()> clickedAction;

protected:
    void OnShow() override { isSkipped = false; }
};

/// Leaves the level from a pause panel or the in-level menu: straight to the map before the first
/// move, else through the confirmation, whose OK runs `exitMap`.
void LeaveLevel(tartlet::Component& from, std::function<void()> exitMap, std::function<void()> rearm);
