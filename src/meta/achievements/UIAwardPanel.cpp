/*
 * Runs a pull-down drawer by moving one card between a closed place above and an open place below.
 * A drag moves the card directly within those bounds, and the drop picks a side and hands over to
 * Open or Close, which share one glide routine. The closed place is not known at start: it is read
 * from the layout once, before the first move. isDrag stays set through the drop, so a handle tap
 * during the gesture does not toggle the drawer.
 */
#include "meta/achievements/UIAwardPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace tartlet {

void UIAwardPanel::Describe(Schema<UIAwardPanel>& schema) {
    schema.Field("panel", &UIAwardPanel::panel).Required();
    schema.Operation("Open", &UIAwardPanel::Open);
    schema.Operation("Close", &UIAwardPanel::Close);
    schema.Operation("SafeClose", &UIAwardPanel::SafeClose);
    schema.Operation("ToggleShowPanel", &UIAwardPanel::ToggleShowPanel);
    schema.Operation("_OnDrop", &UIAwardPanel::_OnDrop);
}

void UIAwardPanel::OnStarted() {
    panelTransform = &Rect::Of(*panel);
    endPos = kOpenPlace;
    // The scale divides pointer movement in OnDrag, so a scale of zero is not taken over and the
    // default of 1 stays.
    if (Canvas* canvas = object().GetComponentInParent<Canvas>()) {
        if (canvas->scaleFactor() > 0) canvasScale = canvas->scaleFactor();
    }
}

void UIAwardPanel::TakeClosedPlace() {
    // Read at the first touch, once the layout has placed the card.
    if (placed_ || !panelTransform) return;
    placed_ = true;
    startPos = panelTransform->anchoredPosition();
}

float UIAwardPanel::PanelY() const {
    return panelTransform ? panelTransform->anchoredPosition().y : startPos.y;
}

void UIAwardPanel::OnDrag(PointerData& pointer) {
    if (!panelTransform) return;
    TakeClosedPlace();
    isDrag = true;
    glm::vec2 place = panelTransform->anchoredPosition();
    // Window pixels grow downwards, the canvas's units upwards.
    place.y = std::clamp(place.y - pointer.delta.y / canvasScale, endPos.y, startPos.y);
    panelTransform->anchoredPosition(place);
}

void UIAwardPanel::OnDrop() {
    // With the closed place at y 400, a closed drawer dropped at y 320 gives -80, which is past
    // -75, and opens; dropped at y 330 it gives -70 and closes again.
    const float pulled = PanelY() - startPos.y;  // negative: below the closed place
    if ((!isOpen && pulled < -kOpenPull) || (isOpen && pulled < -kStayOpen)) {
        Open();
    } else {
        Close();
    }
    Invoke("_OnDrop", 0);
}

void UIAwardPanel::GlideTo(glm::vec2 place) {
    TakeClosedPlace();
    // Any earlier glide is stopped first, or two routines would write the position in turn.
    StopAllRoutines();
    if (panelTransform) StartRoutine(Glide(place));
}

Routine UIAwardPanel::Glide(glm::vec2 place) {
    const glm::vec2 from = panelTransform->anchoredPosition();
    for (float t = 0; t < kGlide; t += engine().time().deltaTime) {
        if (!panelTransform) co_return;
        panelTransform->anchoredPosition(from + (place - from) * (t / kGlide));
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact target is set here.
    if (panelTransform) panelTransform->anchoredPosition(place);
}

void UIAwardPanel::Open() {
    isOpen = true;
    GlideTo(endPos);
}

void UIAwardPanel::Close() {
    // GlideTo takes its target by value, so startPos must be read before it is passed on.
    TakeClosedPlace();
    isOpen = false;
    GlideTo(startPos);
}

void UIAwardPanel::SafeClose() {
    if (!isOpen) return;
    isDrag = false;
    Close();
}

void UIAwardPanel::ToggleShowPanel() {
    if (isDrag) return;
    if (isOpen) {
        Close();
    } else {
        Open();
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIAwardPanel, "UIAwardPanel")
