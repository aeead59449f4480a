#pragma once
// A tooltip panel that points at a world object: Show puts a text in it and hides it again after
// some seconds (a second Show restarts that time). While it has a target, its box follows the
// target's screen point, kept inside the parent's rectangle, and its triangle keeps pointing at
// the target. The pet screens' tooltip service calls it.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Camera;
class Rect;
class Text;

class UITooltip : public UIBasePanel {
public:
    static void Describe(Schema<UITooltip>& schema);

    void Show(const std::string& text, Object* target, float seconds);
    using UIBasePanel::Show;

    Ref<Object> target;
    Ref<Rect> triangleRectTransform;
    Ref<Text> _text;
    Ref<Rect> myRectTransform;
    Ref<Camera> cameraUI;

protected:
    void OnCreated() override;
    void OnHideComplete() override;
    void OnLateFrame() override;
};

/// A text field whose placeholder hides while the field has the focus, and shows again on
/// leaving it only when the text is empty. It sits beside the field on the same object.
class MyInputField : public Component {
public:
    static void Describe(Schema<MyInputField>& schema);

    void OnInputFocused();
    void OnInputUnfocused();

    Ref<Object> placeholder;

protected:
    void OnLateFrame() override;

private:
    bool focused_ = false;
};

}  // namespace tartlet
