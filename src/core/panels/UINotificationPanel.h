#pragma once
// The toast: a short notice that slides in and leaves by itself. Its animator plays the state
// "Full lives" when the toast is activated, and an event at the end of that clip calls
// AnimEventClosePanel. The toast never waits for a hide clip. It must be configured non-modal:
// a modal toast would take the current slot, and its hiding would pull a waiting panel.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Text;

class UINotificationPanel : public UIBasePanel {
public:
    static void Describe(Schema<UINotificationPanel>& schema);

    using UIBasePanel::Show;
    /// Shows the translation of the term `text` (a text that is no term as it is), placed
    /// `verticalPosition` canvas units above the parent's centre.
    void Show(const std::string& text, float verticalPosition);
    void AnimEventClosePanel() { Hide(); }
    void TestShow() { Show("TestNotification", 0); }

    Ref<Text> label;
    Ref<Animator> anim;

protected:
    void OnEnabled() override;
    void OnShow() override { completed_ = false; }
    void OnHide() override;
    void OnHideComplete() override;

private:
    bool completed_ = true;  // the hiding of this showing has completed
};

}  // namespace tartlet
