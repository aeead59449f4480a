/*
 * Shows a question and delivers its answer through answer_, which is emptied by whoever takes it.
 * A button goes through Answered, any other hide through OnHide; whichever comes first gets the
 * callback.
 */
#include "core/panels/UIPopupQuestion.h"

#include "engine/ui/Text.h"

namespace tartlet {

void UIPopupQuestion::Describe(Schema<UIPopupQuestion>& schema) {
    DescribeBase(schema);
    schema.Field("title", &UIPopupQuestion::title);
    schema.Field("text", &UIPopupQuestion::text);
    schema.Field("firstLabel", &UIPopupQuestion::firstLabel);
    schema.Field("secondLabel", &UIPopupQuestion::secondLabel);
    schema.Operation("FirstClicked", &UIPopupQuestion::FirstClicked);
    schema.Operation("SecondClicked", &UIPopupQuestion::SecondClicked);
}

void UIPopupQuestion::Show(PopupRequest request, Answer answer) {
    if (title) title->text(request.title);
    if (text) text->text(request.text);
    if (firstLabel) firstLabel->text(request.firstButton);
    if (secondLabel) secondLabel->text(request.secondButton);
    // Labels and answer are in place before the base shows the panel, so its show hooks meet a
    // complete question.
    answer_ = std::move(answer);
    UIBasePanel::Show();
}

void UIPopupQuestion::FirstClicked() {
    Answered(PopupButton::First);
}

void UIPopupQuestion::SecondClicked() {
    Answered(PopupButton::Second);
}

void UIPopupQuestion::OnHide() {
    // A hide that no button asked for is a dismissal; the panel is already on its way out.
    if (Answer answer = std::exchange(answer_, {})) answer(PopupButton::Second);
}

void UIPopupQuestion::Answered(PopupButton button) {
    // Taking the answer out before Hide is what keeps OnHide from answering too. For the first
    // button, OnHide finds nothing and the callback runs once, with First. It runs after Hide,
    // when the slot is already free, so it can open another panel.
    Answer answer = std::exchange(answer_, {});
    if (!answer) return;
    Hide();
    answer(button);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIPopupQuestion, "UIPopupQuestion")
