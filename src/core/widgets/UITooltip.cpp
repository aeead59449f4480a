/*
 * Places a tooltip box beside a world object and keeps an input field's placeholder in step with
 * its focus. Show stores the target and schedules Hide by name; OnLateFrame then projects the
 * target through the main camera and moves the box and its triangle, until OnHideComplete drops
 * the target. MyInputField polls its field in the late frame and acts on the change of focus.
 */
#include "core/widgets/UITooltip.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tartlet {
namespace {

// Where the box sits beside its target, in world units, from the camera's size.
constexpr float kAnchorX = 0.225f, kAnchorXBase = 1.3f;
constexpr float kAnchorY = 0.15f, kAnchorYBase = 9.3f;

glm::vec2 ClampToHalf(glm::vec2 point, glm::vec2 half) {
    return glm::clamp(point, -half, half);
}

}  // namespace

void UITooltip::Describe(Schema<UITooltip>& schema) {
    DescribeBase(schema);
    schema.Field("triangleRectTransform", &UITooltip::triangleRectTransform);
    schema.Field("cameraUI", &UITooltip::cameraUI);
}

void UITooltip::OnCreated() {
    UIBasePanel::OnCreated();
    _text = object().GetComponentInChildren<Text>(true);
    myRectTransform = object().GetComponent<Rect>();
}

void UITooltip::Show(const std::string& text, Object* followed, float seconds) {
    // Without a followed object or cameraUI nothing changes: a tooltip already up keeps its text
    // and its pending Hide.
    if (!followed || !cameraUI) return;
    UIBasePanel::Show();
    if (_text) _text->text(text);
    target = followed;
    CancelInvoke("Hide");
    Invoke("Hide", seconds);
}

void UITooltip::OnHideComplete() {
    // The target is dropped here and not when Hide is called, so the box goes on following it
    // until hiding completes.
    UIBasePanel::OnHideComplete();
    target.reset();
}

void UITooltip::OnLateFrame() {
    Camera* main = Camera::main();
    if (!target || !cameraUI || !main || !myRectTransform) return;
    // The offset grows with the camera's size: at size 5 the box's point lies 1.4175 along x and
    // 2.145 along y from the target.
    const float size = main->orthographicSize();
    const glm::vec3 where = target->position();
    const glm::vec2 anchor =
        main->WorldToScreen(where + glm::vec3((size + kAnchorXBase) * kAnchorX, (size + kAnchorYBase) * kAnchorY, 0));
    const glm::vec2 pointer = main->WorldToScreen(where);

    Object* parent = object().parent();
    Rect* parentRect = parent ? parent->GetComponent<Rect>() : nullptr;
    glm::vec2 local;
    if (parentRect && parentRect->ScreenToLocal(anchor, local)) {
        myRectTransform->anchoredPosition(ClampToHalf(local, parentRect->size() / 2.0f));
    }
    // Comes after the box has moved, because the pointer is converted into the box's own space.
    if (triangleRectTransform && myRectTransform->ScreenToLocal(pointer, local)) {
        const glm::vec2 box = myRectTransform->size();
        const float triangle = triangleRectTransform->size().x;
        // The whole triangle stays within the box's width: a box 200 wide and a triangle 20 wide
        // limit x to -90..90. In y its position may reach the edge.
        triangleRectTransform->anchoredPosition({std::clamp(local.x, -(box.x - triangle) / 2, (box.x - triangle) / 2),
                                                 std::clamp(local.y, -box.y / 2, box.y / 2)});
    }
}

void MyInputField::Describe(Schema<MyInputField>& schema) {
    schema.Field("placeholder", &MyInputField::placeholder);
    schema.Operation("OnInputFocused", &MyInputField::OnInputFocused);
    schema.Operation("OnInputUnfocused", &MyInputField::OnInputUnfocused);
}

void MyInputField::OnInputFocused() {
    if (placeholder) placeholder->SetActive(false);
}

void MyInputField::OnInputUnfocused() {
    const InputField* field = object().GetComponent<InputField>();
    if (placeholder) placeholder->SetActive(!field || field->text().empty());
}

void MyInputField::OnLateFrame() {
    const InputField* field = object().GetComponent<InputField>();
    const bool focused = field && field->isFocused();
    if (focused) OnInputFocused();  // the field shows its placeholder on changes; keep it off
    // Runs once, on the frame that finds the focus gone.
    if (focused_ && !focused) OnInputUnfocused();
    focused_ = focused;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITooltip, "UITooltip")
TARTLET_COMPONENT_NAMED(tartlet::MyInputField, "MyInputField")
