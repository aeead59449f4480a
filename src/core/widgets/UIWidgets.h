#pragma once
// Small interface behaviours that screens put on their widgets: a rectangle that snaps to its
// parent's centre (and may hide), a notice button, buttons that follow whether text fields are
// filled, a character line, toggle pictures and colours, slider step buttons, a group that stays
// centred on its widest text, delayed activation of an object or a button, a close button's dialog
// reference and a cooldown bar that follows the pointer. Each works on its own object and the
// references set in the scene.

#include "core/text/DialogEvent.h"
#include "engine/core/Component.h"
#include "engine/render/Colour.h"

#include <string>
#include <vector>

class Dialog;

namespace tartlet {

class Button;
class Camera;
class Image;
class InputField;
class Rect;
class Slider;
class Text;

class UISetZero : public Component {
public:
    static void Describe(Schema<UISetZero>& schema);
    bool HideOnAwake = true;

protected:
    void OnCreated() override;
};

class UIShowNotification : public Component {
public:
    static void Describe(Schema<UIShowNotification>& schema);
    void Show();

    std::string Text;  // a term
    float VerticalPosition = 0;
};

class UISwitchButtonsIfTextEmpty : public Component {
public:
    static void Describe(Schema<UISwitchButtonsIfTextEmpty>& schema);
    void UpdateButtons();

    std::vector<Ref<InputField>> _fields;
    Ref<Object> EnabledButton;
    Ref<Object> DisabledButton;

protected:
    void OnStarted() override;
    void OnEnabled() override { UpdateButtons(); }
};

class UITextDialog : public Component {
public:
    static void Describe(Schema<UITextDialog>& schema);
    void RefreshText();

    DialogEvent dialogEnvet = DialogEvent::LoadHint;
    Ref<tartlet::Text> text;

protected:
    void OnCreated() override;
    void OnEnabled() override { RefreshText(); }
    void OnStarted() override { RefreshText(); }
};

class UIToggleSwichImage : public Component {
public:
    static void Describe(Schema<UIToggleSwichImage>& schema);
    /// Each image shows while the toggle is off (as designed: the "off" look is the drawn one).
    void OnValueChanged(bool on);

    Ref<Image> target;
    Ref<Image> galka;
    Ref<Image> galkaFon;

protected:
    void OnCreated() override;
};

class UIToggleSwitcnColorText : public Component {
public:
    static void Describe(Schema<UIToggleSwitcnColorText>& schema);
    void OnChangeToggle(bool on);

    Ref<tartlet::Text> text;
    Colour color = Colour::Rgb(0xffffff);
};

class SliderButtons : public Component {
public:
    static void Describe(Schema<SliderButtons>& schema);
    void Increase();
    void Decrease();

    float step = 0.1f;
};

class UIAlignContent : public Component {
public:
    static void Describe(Schema<UIAlignContent>& schema);
    static constexpr float kGap = 111;  // the icon beside the texts, canvas units
    void SetPos();

    Ref<Rect> MyRectTransform;
    Ref<Rect> text1, text2, text3;

protected:
    void OnFrame() override { SetPos(); }
};

class UIDelayedActivation : public Component {
public:
    static void Describe(Schema<UIDelayedActivation>& schema);

    float Delay = 0.1f;
    Ref<Object> Target;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Activate();
    RoutineHandle running_;
};

class DelayedActivateButton : public Component {
public:
    static void Describe(Schema<DelayedActivateButton>& schema);

    Ref<tartlet::Button> Button;
    float Delay = 0.2f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Release();
    RoutineHandle running_;
};

class CloseButton : public Component {
public:
    static void Describe(Schema<CloseButton>& schema);
    Ref<::Dialog> dialog;
};

class CooldownBar : public Component {
public:
    static void Describe(Schema<CooldownBar>& schema);

    static CooldownBar* inst();
    void StartAnim(float seconds);
    void Stop();

    Ref<Slider> slider;
    Ref<Object> fill;
    bool isAnim = false;

protected:
    void OnStarted() override { Stop(); }
    void OnFrame() override;

private:
    static inline Ref<CooldownBar> _inst;
    float elapsed_ = 0;  // seconds
    float length_ = 0;
};

}  // namespace tartlet
