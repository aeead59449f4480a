#pragma once
// The two-button confirmation: a title, a description, an accept and a cancel button. The caller
// fills the texts and the accept action, then shows it. Each showing takes one press: a second
// press on either button before the next Show is ignored, so a quick double tap runs the action once.

#include "core/panels/UIBasePanel.h"

#include <functional>
#include <string>

namespace tartlet {

class Text;

class UIGenericModalPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGenericModalPanel>& schema);

    /// Sets whichever of the two labels exist.
    void SetText(const std::string& titleText, const std::string& desc);
    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void AcceptClicked();
    void CancelClicked();

    std::function<void()> _action;
    bool _clicked = false;
    Ref<Text> title;
    Ref<Text> description;

protected:
    void OnShow() override { _clicked = false; }
};

}  // namespace tartlet
