/*
 * Passes pointer events to the board through one gate, the collider's enabled state. Refresh sets
 * that gate from the component's state and the rules engine, and the three GFOnPointer methods
 * check it again on every call. The board is looked up each time, so none is kept from an earlier
 * level.
 */
#include "board/input/TouchPanel.h"

#include "board/GameField.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/physics/Collider2D.h"
#include "match3/logic/Match3Logic.h"

namespace {

GameField* Board() {
    // Gives null when there is no rules engine or it has no board; callers then drop the event.
    Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    return rules ? rules->gf.get() : nullptr;
}

}  // namespace

void TouchPanel::Describe(tartlet::Schema<TouchPanel>& schema) {
    schema.Operation("HideGameMenuPopUp", &TouchPanel::HideGameMenuPopUp);
}
TARTLET_COMPONENT(TouchPanel)

void TouchPanel::OnCreated() {
    inst = this;
    collider = object().GetComponent<tartlet::Collider2D>();
}

void TouchPanel::OnEnabled() {
    Refresh();
}

void TouchPanel::Refresh() {
    // An end of level that is pending keeps the board closed, whoever enables the panel: the
    // last move is spent, and a resumed touch would play moves beyond the budget.
    const Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    // Without a rules engine the component's own state decides alone.
    SetHitArea(isActiveAndEnabled() && (!rules || rules->touchAllowed()));
}

void TouchPanel::OnDisabled() {
    SetHitArea(false);
}

void TouchPanel::SetHitArea(bool on) {
    if (collider) collider->enabled(on);
}

bool TouchPanel::takesInput() const {
    // A panel without a collider takes input whenever it is active and enabled.
    return isActiveAndEnabled() && (!collider || collider->enabled());
}

void TouchPanel::OnPointerDown(tartlet::PointerData& pointer) {
    // This runs before the input check, so the menu closes even when the board takes no press.
    HideGameMenuPopUp();  // a press on the board puts the level menu away
    GFOnPointerPress(pointer.worldPosition);
}

void TouchPanel::OnBeginDrag(tartlet::PointerData& pointer) {
    // The start of a drag counts as its first step, so that movement reaches the board too.
    OnDrag(pointer);
}

void TouchPanel::OnDrag(tartlet::PointerData& pointer) {
    GFOnPointerDrag(pointer.worldPosition);
}

void TouchPanel::OnPointerUp(tartlet::PointerData& pointer) {
    GFOnPointerRelease(pointer.worldPosition);
}

void TouchPanel::GFOnPointerPress(glm::vec3 pointerWorld) {
    if (GameField* board = Board(); board && takesInput()) board->OnPointerPress(pointerWorld);
}

void TouchPanel::GFOnPointerDrag(glm::vec3 pointerWorld) {
    if (GameField* board = Board(); board && takesInput()) board->OnPointerDrag(pointerWorld);
}

void TouchPanel::GFOnPointerRelease(glm::vec3 pointerWorld) {
    // The gate applies to releases as well: if the hit area goes off in mid-gesture, the board
    // gets no release from here.
    if (GameField* board = Board(); board && takesInput()) board->OnPointerRelease(pointerWorld);
}

void TouchPanel::HideGameMenuPopUp() {
    if (UIGameMenuPopUp::inst) UIGameMenuPopUp::inst->Hide();
}
