/*
 * Connects the rules' hooks to the overlay objects of the scene. A hook's lambda captures nothing
 * and looks up the static inst at each call, then passes plain positions and sprites to Show,
 * which fills and activates the object; OnComplete deactivates it. The swap and twist overlays
 * also raise the dimmer while they play and keep the caller's callback until OnComplete. Hiding in
 * OnCreated does not withdraw an overlay, since inst and the hook stay set until it is destroyed.
 */
#include "board/boosters/UIBonusOverlays.h"

#include "core/panels/UIBackPanel.h"
#include "core/sound/GameSounds.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/boosters/BoosterActions.h"
#include "match3/model/Jewel.h"

#include <glm/gtx/string_cast.hpp>

namespace {

/// The piping bag's rectangle starts a line of this size (canvas units: width, height).
constexpr glm::vec2 kLineStartSize{4, 0};
constexpr const char* kPastryBag = "pastry bag";

// Without a current back panel this does nothing, so the overlays also play in a scene that has no
// dimmer.
void ShowDimmer(bool show) {
    if (tartlet::UIBackPanel* dimmer = tartlet::UIBackPanel::current()) {
        if (show) {
            dimmer->Show();
        } else {
            dimmer->Hide();
        }
    }
}

}  // namespace

// A null piece or one without a renderer gives an empty sprite, which the Show methods accept:
// they use a default or leave the image as it was.
tartlet::SpriteRef PieceSprite(const Jewel* piece) {
    if (!piece) return {};
    auto* picture = piece->object().GetComponentInChildren<tartlet::SpriteRenderer>(true);
    return picture ? picture->sprite() : tartlet::SpriteRef{};
}

// ---- single cell

void UIBonusDelFx::Describe(tartlet::Schema<UIBonusDelFx>& schema) {
    schema.Field("jewelImage", &UIBonusDelFx::jewelImage);
    schema.Field("defaultSprite", &UIBonusDelFx::defaultSprite);
    schema.Operation("OnComplete", &UIBonusDelFx::OnComplete);
}
TARTLET_COMPONENT(UIBonusDelFx)

void UIBonusDelFx::OnCreated() {
    inst = this;
    // The piece is turned into a sprite during the call, so the overlay keeps no pointer to a
    // piece that may be gone before the animation ends.
    Match3::BoosterOverlays::showDel = [](glm::vec3 point, Jewel* piece) {
        if (inst) inst->Show(point, PieceSprite(piece));
    };
    object().SetActive(false);
}

void UIBonusDelFx::OnDestroyed() {
    // An instance that is no longer the registered one must leave the hook alone, because it now
    // serves the newer overlay.
    if (inst.get() != this) return;
    inst = nullptr;
    Match3::BoosterOverlays::showDel = nullptr;
}

void UIBonusDelFx::Show(glm::vec3 position, tartlet::SpriteRef sprite) {
    // With neither a sprite nor a default, the image keeps its last picture.
    if (jewelImage) {
        if (sprite) {
            jewelImage->sprite(sprite);
        } else if (defaultSprite) {
            jewelImage->sprite(defaultSprite);
        }
    }
    object().position(position);
    object().SetActive(true);
}

void UIBonusDelFx::OnComplete() {
    object().SetActive(false);
}

// ---- row and column

void UIBonusLineFx::Describe(tartlet::Schema<UIBonusLineFx>& schema) {
    schema.Field("verticalPos", &UIBonusLineFx::verticalPos);
    schema.Operation("OnComplete", &UIBonusLineFx::OnComplete);
}
TARTLET_COMPONENT(UIBonusLineFx)

void UIBonusLineFx::OnCreated() {
    inst = this;
    transform = object().GetComponent<tartlet::Rect>();
    animator = object().GetComponent<tartlet::Animator>();
    Match3::BoosterOverlays::showLine = [](glm::vec3 rowStart, glm::vec3 columnStart) {
        if (inst) inst->Show(rowStart, columnStart);
    };
    object().SetActive(false);
}

void UIBonusLineFx::OnDestroyed() {
    if (inst.get() != this) return;
    inst = nullptr;
    Match3::BoosterOverlays::showLine = nullptr;
}

void UIBonusLineFx::Show(glm::vec3 posHor, glm::vec3 posVert) {
    object().position(posHor);
    // Set on each showing, so a size left by an earlier run does not carry over.
    if (transform) transform->sizeDelta(kLineStartSize);
    // Placed after the overlay itself: if it is a child, moving the parent later would carry it
    // away from posVert.
    if (verticalPos) verticalPos->position(posVert);
    // While hidden the animator cannot play; activating restarts it in its default state.
    if (animator && animator->object().activeInHierarchy()) animator->Play(kPastryBag);
    object().SetActive(true);
}

void UIBonusLineFx::OnComplete() {
    object().SetActive(false);
    // Called when the clip ends, not in Show; this one call covers both the row and the column.
    GameSounds::ApplyBonus(JewelBonusType::HLine);
}

// ---- swap

void UIBonusSwapFx::Describe(tartlet::Schema<UIBonusSwapFx>& schema) {
    schema.Field("icon1", &UIBonusSwapFx::icon1);
    schema.Field("icon2", &UIBonusSwapFx::icon2);
    schema.Operation("OnComplete", &UIBonusSwapFx::OnComplete);
}
TARTLET_COMPONENT(UIBonusSwapFx)

void UIBonusSwapFx::OnCreated() {
    inst = this;
    Match3::BoosterOverlays::showSwap = [](glm::vec3 from, glm::vec3 to, Jewel* first, Jewel* second,
                                           std::function<void()> done) {
        if (inst) {
            inst->Show(from, to, PieceSprite(first), PieceSprite(second), std::move(done));
        } else if (done) {
            done();  // never leave the swap booster waiting
        }
    };
    object().SetActive(false);
}

void UIBonusSwapFx::OnDestroyed() {
    if (inst.get() != this) return;
    inst = nullptr;
    Match3::BoosterOverlays::showSwap = nullptr;
}

// Picks one of eight states by exact comparison, so even a tiny difference in y leaves the purely
// horizontal case. From (2, 3) to (1, 3) the y values match and x falls: mittenLeft. From (2, 3)
// to (3, 2) both differ and y falls: mittenRightDown. Identical points give mittenRight.
const char* UIBonusSwapFx::Direction(glm::vec3 pos1, glm::vec3 pos2) {
    // Equal y is tested before equal x.
    if (pos2.y == pos1.y) return pos2.x < pos1.x ? "mittenLeft" : "mittenRight";
    if (pos2.x == pos1.x) return pos2.y > pos1.y ? "mittenUp" : "mittenDown";
    if (pos2.y < pos1.y) return pos2.x < pos1.x ? "mittenLeftDown" : "mittenRightDown";
    return pos2.x < pos1.x ? "mittenLeftUp" : "mittenRightUp";
}

void UIBonusSwapFx::Show(glm::vec3 pos1, glm::vec3 pos2, tartlet::SpriteRef sprite1, tartlet::SpriteRef sprite2,
                         std::function<void()> onComplete) {
    // Activated before the Play call below, since the animator of a hidden object cannot play.
    object().SetActive(true);
    ShowDimmer(true);
    tartlet::Log::Debug("{}  {}", glm::to_string(pos1), glm::to_string(pos2));
    object().position(pos1);
    if (icon1 && sprite1) icon1->sprite(sprite1);
    if (icon2 && sprite2) icon2->sprite(sprite2);
    if (auto* animator = object().GetComponent<tartlet::Animator>()) animator->Play(Direction(pos1, pos2));
    // There is room for one callback, so a new Show belongs after the previous OnComplete.
    OnCompleteEvent = std::move(onComplete);
}

void UIBonusSwapFx::OnComplete() {
    object().SetActive(false);
    ShowDimmer(false);
    // Moved to a local and called last, with the overlay hidden and the dimmer down: the callback
    // may call Show again and store a new callback without replacing the one that is running.
    if (auto done = std::move(OnCompleteEvent)) done();
}

// ---- twist

void UIBonusTwistFx::Describe(tartlet::Schema<UIBonusTwistFx>& schema) {
    schema.Field("jewelImage", &UIBonusTwistFx::jewelImage);
    schema.Operation("OnComplete", &UIBonusTwistFx::OnComplete);
}
TARTLET_COMPONENT(UIBonusTwistFx)

void UIBonusTwistFx::OnCreated() {
    // Unlike the other three, this overlay fills no hook, so Show is reached through inst.
    inst = this;
    object().SetActive(false);
}

void UIBonusTwistFx::OnDestroyed() {
    if (inst.get() == this) inst = nullptr;
}

void UIBonusTwistFx::Show(glm::vec3 position, std::function<void()> onComplete, tartlet::SpriteRef sprite) {
    object().SetActive(true);
    ShowDimmer(true);
    if (jewelImage && sprite) jewelImage->sprite(sprite);
    object().position(position);
    OnCompleteEvent = std::move(onComplete);
}

void UIBonusTwistFx::OnComplete() {
    object().SetActive(false);
    ShowDimmer(false);
    // The test matters because calling an empty std::function throws; onComplete may therefore be
    // empty.
    if (auto done = std::move(OnCompleteEvent)) done();
}
