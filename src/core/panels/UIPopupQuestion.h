#pragma once
// The game's own drawn form of the platform's two-button question (NativePopup): a title, a
// text and two buttons, over the shade. The first question is shown at once; the answer callback
// runs once, with the button pressed. Hiding it any other way (the back key) answers with the
// second button, as dismissing a system popup does.

#include "core/panels/UIBasePanel.h"
#include "platform/NativePopup.h"

namespace tartlet {

class Text;

class UIPopupQuestion : public UIBasePanel, public NativePopup {
public:
    static void Describe(Schema<UIPopupQuestion>& schema);

    using UIBasePanel::Show;
    void Show(PopupRequest request, Answer answer) override;
    void FirstClicked();
    void SecondClicked();

    Ref<Text> title;
    Ref<Text> text;
    Ref<Text> firstLabel;
    Ref<Text> secondLabel;

protected:
    void OnHide() override;

private:
    void Answered(PopupButton button);

    Answer answer_;
};

}  // namespace tartlet
