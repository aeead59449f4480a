/*
 * Implements small widget behaviours that act on their own object's components or on the
 * references in their schemas. Some, such as the slider steps and the toggle looks, change a
 * widget when called. The two delayed ones switch something off in OnEnabled and start a routine
 * that switches it on after a wait; running_ holds that routine so that OnDisabled can stop it.
 * CooldownBar counts time itself: StartAnim sets the state that OnFrame advances, and Stop resets
 * it. References are tested before use, so a widget left unset in the scene is skipped.
 */
#include "core/widgets/UIWidgets.h"

#include "board/ui/GameUI.h"
#include "core/panels/UINotificationPanel.h"
#include "core/text/Dialog.h"
#include "core/text/DialogMan.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/map/UIMap.h"

#include <algorithm>
#include <cctype>

namespace tartlet {
namespace {

constexpr std::string_view kMapScene = "Map";

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// keeps isspace's argument in the range it accepts.
bool BlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// ---- UISetZero

void UISetZero::Describe(Schema<UISetZero>& schema) {
    schema.Field("HideOnAwake", &UISetZero::HideOnAwake);
}

void UISetZero::OnCreated() {
    if (Rect* rect = object().GetComponent<Rect>()) rect->anchoredPosition({0, 0});
    if (!HideOnAwake) return;
    object().SetActive(false);
    enabled(false);
}

// ---- UIShowNotification

void UIShowNotification::Describe(Schema<UIShowNotification>& schema) {
    schema.Field("Text", &UIShowNotification::Text);
    schema.Field("VerticalPosition", &UIShowNotification::VerticalPosition);
    schema.Operation("Show", &UIShowNotification::Show);
}

void UIShowNotification::Show() {
    UINotificationPanel* panel = nullptr;
    // On the map scene only UIMap is asked: with no current map, or no panel in it, the notice is
    // dropped and no search is made.
    if (engine().scene().name() == kMapScene) {
        if (UIMap::current) panel = UIMap::current->notificationPanel.get();
    } else {
        // The level screen's notice panel, else the scene's own toast.
        if (GameUI::current) panel = GameUI::current->notificationPanel.get();
        if (!panel) panel = engine().FindObjectOfType<UINotificationPanel>(true);
    }
    if (panel) panel->Show(Text, VerticalPosition);
}

// ---- UISwitchButtonsIfTextEmpty

void UISwitchButtonsIfTextEmpty::Describe(Schema<UISwitchButtonsIfTextEmpty>& schema) {
    schema.Field("_fields", &UISwitchButtonsIfTextEmpty::_fields);
    schema.Field("EnabledButton", &UISwitchButtonsIfTextEmpty::EnabledButton);
    schema.Field("DisabledButton", &UISwitchButtonsIfTextEmpty::DisabledButton);
}

void UISwitchButtonsIfTextEmpty::OnStarted() {
    for (const Ref<InputField>& field : _fields) {
        // Unset entries get no listener, which matches UpdateButtons passing over them.
        if (!field) continue;
        // Owned by this component: the listeners end with it.
        field->onValueChanged.Add([this](std::string) { UpdateButtons(); }, this);
        field->onEndEdit.Add([this](std::string) { UpdateButtons(); }, this);
    }
    // Sets the buttons from the texts the fields already hold, before a listener has had any
    // change to report.
    UpdateButtons();
}

void UISwitchButtonsIfTextEmpty::UpdateButtons() {
    // One blank field is enough to show DisabledButton. Unset fields do not count, so an empty
    // list shows EnabledButton.
    const bool anyEmpty =
        std::any_of(_fields.begin(), _fields.end(), [](const Ref<InputField>& f) { return f && BlankText(f->text()); });
    if (EnabledButton) EnabledButton->SetActive(!anyEmpty);
    if (DisabledButton) DisabledButton->SetActive(anyEmpty);
}

// ---- UITextDialog

void UITextDialog::Describe(Schema<UITextDialog>& schema) {
    schema.Field("dialogEnvet", &UITextDialog::dialogEnvet);
    schema.Operation("RefreshText", &UITextDialog::RefreshText);
}

void UITextDialog::OnCreated() {
    text = object().GetComponent<tartlet::Text>();
}

void UITextDialog::RefreshText() {
    // Called from both OnEnabled and OnStarted: a call that finds no DialogMan leaves the text as
    // it is, and a later one can still fill it.
    if (text && DialogMan::inst()) text->text(DialogMan::inst()->GetText(dialogEnvet));
}

// ---- the toggle looks

void UIToggleSwichImage::Describe(Schema<UIToggleSwichImage>& schema) {
    schema.Field("target", &UIToggleSwichImage::target);
    schema.Field("galka", &UIToggleSwichImage::galka);
    schema.Field("galkaFon", &UIToggleSwichImage::galkaFon);
    schema.Operation("OnValueChanged", &UIToggleSwichImage::OnValueChanged);
}

void UIToggleSwichImage::OnCreated() {
    // An image set in the scene wins; the object's own Image is the fallback. This has to come
    // before OnValueChanged, which switches target along with the other two.
    if (!target) target = object().GetComponent<Image>();
    if (Toggle* toggle = object().GetComponent<Toggle>()) OnValueChanged(toggle->isOn());
}

void UIToggleSwichImage::OnValueChanged(bool on) {
    for (const Ref<Image>& image : {target, galka, galkaFon}) {
        if (image) image->enabled(!on);
    }
}

void UIToggleSwitcnColorText::Describe(Schema<UIToggleSwitcnColorText>& schema) {
    schema.Field("text", &UIToggleSwitcnColorText::text);
    schema.Field("color", &UIToggleSwitcnColorText::color);
    schema.Operation("OnChangeToggle", &UIToggleSwitcnColorText::OnChangeToggle);
}

void UIToggleSwitcnColorText::OnChangeToggle(bool on) {
    // White marks the on state and color the off state. As color starts out white as well, the two
    // look alike until the scene sets it.
    if (text) text->colour(on ? Colour::Rgb(0xffffff) : color);
}

// ---- SliderButtons

void SliderButtons::Describe(Schema<SliderButtons>& schema) {
    schema.Field("step", &SliderButtons::step);
    schema.Operation("Increase", &SliderButtons::Increase);
    schema.Operation("Decrease", &SliderButtons::Decrease);
}

void SliderButtons::Increase() {
    // The sum is capped at the slider's end: 0.95 with step 0.1 and maximum 1 gives 1, not 1.05.
    if (Slider* slider = object().GetComponent<Slider>())
        slider->value(std::min(slider->value() + step, slider->maxValue()));
}

void SliderButtons::Decrease() {
    if (Slider* slider = object().GetComponent<Slider>())
        slider->value(std::max(slider->value() - step, slider->minValue()));
}

// ---- UIAlignContent

void UIAlignContent::Describe(Schema<UIAlignContent>& schema) {
    schema.Field("MyRectTransform", &UIAlignContent::MyRectTransform);
    schema.Field("text1", &UIAlignContent::text1);
    schema.Field("text2", &UIAlignContent::text2);
    schema.Field("text3", &UIAlignContent::text3);
}

void UIAlignContent::SetPos() {
    if (!MyRectTransform) return;
    // Starting at 0 means that unset texts add nothing; with none set, the offset comes from kGap
    // alone.
    float widest = 0;
    for (const Ref<Rect>& text : {text1, text2, text3}) {
        if (text) widest = std::max(widest, text->size().x);
    }
    // Shifts the group left by half of its total width, text plus gap: a widest text of 89 gives
    // -(89 + 111) * 0.5 = -100. OnFrame repeats this, so a text that changes its width is
    // followed.
    MyRectTransform->object().localPosition({-(widest + kGap) * 0.5f, 0, 0});
}

// ---- delayed activation

void UIDelayedActivation::Describe(Schema<UIDelayedActivation>& schema) {
    schema.Field("Delay", &UIDelayedActivation::Delay);
    schema.Field("Target", &UIDelayedActivation::Target);
}

void UIDelayedActivation::OnEnabled() {
    if (Target) Target->SetActive(false);
    // A routine left from an earlier enable would switch Target on before the new delay is over.
    StopRoutine(running_);
    running_ = StartRoutine(Activate());
}

void UIDelayedActivation::OnDisabled() {
    // Target stays off when this stops a wait that is still running; the next OnEnabled starts the
    // full delay again.
    StopRoutine(running_);
}

Routine UIDelayedActivation::Activate() {
    co_await Seconds(Delay);
    // Tested again after the wait, because the reference may have been cleared in the meantime.
    if (Target) Target->SetActive(true);
}

void DelayedActivateButton::Describe(Schema<DelayedActivateButton>& schema) {
    schema.Field("Button", &DelayedActivateButton::Button);
    schema.Field("Delay", &DelayedActivateButton::Delay);
}

void DelayedActivateButton::OnEnabled() {
    // Only the button's interaction is blocked; its object is not deactivated, unlike Target in
    // UIDelayedActivation.
    if (Button) Button->interactable(false);
    StopRoutine(running_);
    running_ = StartRoutine(Release());
}

void DelayedActivateButton::OnDisabled() {
    // A button whose wait is cut short stays blocked until OnEnabled has run and a whole Delay has
    // passed.
    StopRoutine(running_);
}

Routine DelayedActivateButton::Release() {
    co_await Seconds(Delay);
    if (Button) Button->interactable(true);
}

void CloseButton::Describe(Schema<CloseButton>& schema) {
    schema.Field("dialog", &CloseButton::dialog);
}

// ---- CooldownBar

void CooldownBar::Describe(Schema<CooldownBar>& schema) {
    schema.Field("slider", &CooldownBar::slider);
    schema.Field("fill", &CooldownBar::fill);
    schema.Operation("StartAnim", &CooldownBar::StartAnim);
    schema.Operation("Stop", &CooldownBar::Stop);
}

CooldownBar* CooldownBar::inst() {
    // The search is repeated for as long as _inst is empty. With no engine, or no bar to be found,
    // the result is null, so callers must test it.
    if (!_inst && Engine::hasCurrent()) _inst = Engine::current().FindObjectOfType<CooldownBar>(true);
    return _inst.get();
}

void CooldownBar::StartAnim(float seconds) {
    isAnim = true;
    if (fill) fill->SetActive(true);
    // A start during a running cooldown begins again from zero with the new length; the two times
    // are not added.
    elapsed_ = 0;
    length_ = seconds;
    if (slider) slider->value(slider->minValue());
    // Under the pointer, within the parent's rectangle, when the pointer is over it.
    const PointerSystem* pointer = engine().Service<PointerSystem>();
    Object* parent = object().parent();
    Rect* parentRect = parent ? parent->GetComponent<Rect>() : nullptr;
    Rect* own = object().GetComponent<Rect>();
    glm::vec2 local;
    // The place is taken once for each start, and OnFrame does not move the bar afterwards. When
    // the conversion fails, the bar stays where it was.
    if (pointer && parentRect && own && parentRect->ScreenToLocal(pointer->position(), local)) {
        own->anchoredPosition(local);
    }
}

// Shared by OnStarted and the end of a cooldown, so the bar rests in the same state before its
// first start and after each run: slider at its minimum, fill hidden.
void CooldownBar::Stop() {
    elapsed_ = 0;
    if (slider) slider->value(slider->minValue());
    isAnim = false;
    if (fill) fill->SetActive(false);
}

void CooldownBar::OnFrame() {
    if (!isAnim) return;
    elapsed_ += engine().time().deltaTime;
    // Comes before the division below, so a length of 0 or less ends here and never divides. With
    // a slider from 0 to 1 and a length of 4, one second gives 0.25.
    if (elapsed_ >= length_) {
        Stop();
        return;
    }
    // The slider's own range stands for the cooldown's length.
    if (slider) slider->value(slider->minValue() + (slider->maxValue() - slider->minValue()) * elapsed_ / length_);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UISetZero, "UISetZero")
TARTLET_COMPONENT_NAMED(tartlet::UIShowNotification, "UIShowNotification")
TARTLET_COMPONENT_NAMED(tartlet::UISwitchButtonsIfTextEmpty, "UISwitchButtonsIfTextEmpty")
TARTLET_COMPONENT_NAMED(tartlet::UITextDialog, "UITextDialog")
TARTLET_COMPONENT_NAMED(tartlet::UIToggleSwichImage, "UIToggleSwichImage")
TARTLET_COMPONENT_NAMED(tartlet::UIToggleSwitcnColorText, "UIToggleSwitcnColorText")
TARTLET_COMPONENT_NAMED(tartlet::SliderButtons, "SliderButtons")
TARTLET_COMPONENT_NAMED(tartlet::UIAlignContent, "UIAlignContent")
TARTLET_COMPONENT_NAMED(tartlet::UIDelayedActivation, "UIDelayedActivation")
TARTLET_COMPONENT_NAMED(tartlet::DelayedActivateButton, "DelayedActivateButton")
TARTLET_COMPONENT_NAMED(tartlet::CloseButton, "CloseButton")
TARTLET_COMPONENT_NAMED(tartlet::CooldownBar, "CooldownBar")
