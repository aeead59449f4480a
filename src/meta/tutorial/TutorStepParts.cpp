/*
 * Connects elements placed in tutorial panels to the game objects they stand for. Setup happens in
 * OnStarted, from the saved stars, the board's scale or the platform choice. The button operations
 * registered in Describe look up their controller, map or step at the moment of the press, and do
 * nothing when it is absent.
 */
#include "meta/tutorial/TutorStepParts.h"

#include "board/GameField.h"
#include "core/save/GameSave.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match3/logic/Match3Logic.h"
#include "meta/chests/ChestControllers.h"
#include "meta/map/UIMap.h"
#include "meta/tutorial/UITutorialStep.h"

namespace tartlet {
namespace {

constexpr const char* kGlow = "Active";

}  // namespace

void TutorStarChest::Describe(Schema<TutorStarChest>& schema) {
    schema.Field("CountLabel", &TutorStarChest::CountLabel);
    schema.Field("slider", &TutorStarChest::slider);
    schema.Field("anim", &TutorStarChest::anim);
    schema.Operation("ClickOpen", &TutorStarChest::ClickOpen);
    schema.Operation("CloseDdd", &TutorStarChest::CloseDdd);
}

void TutorStarChest::OnStarted() {
    if (anim) anim->SetBool(kGlow, true);
    // Both references are needed: with only one set, the part counts as having no display and may
    // start the closing timer instead.
    if (CountLabel && slider) {
        const int stars = GameSave::inst ? GameSave::inst->numStars() : 0;
        // The total is joined into the pattern first, so Format fills in only the star count: 12
        // stars read "12/30" and give the bar 0.4, while 45 still read "45/30".
        CountLabel->text(Format("{0}/" + std::to_string(kChestStars), stars));
        // The bar keeps the value within its own range.
        slider->value(static_cast<float>(stars) / kChestStars);
    } else if (object().GetComponent<UITutorialStep>()) {
        StartRoutine(CloseLater());
    }
}

Routine TutorStarChest::CloseLater() {
    co_await Seconds(kSelfClose);
    // The step is looked up again after the wait instead of being carried across it.
    if (auto* step = object().GetComponent<UITutorialStep>()) step->CloseStep();
}

void TutorStarChest::ClickOpen() {
    if (StarChestController::inst) StarChestController::inst->SubstractChest();
}

void TutorStarChest::CloseDdd() {
    // Searches up the parents, so the button can sit deep inside the panel; the timed close looks
    // only on its own object.
    if (auto* step = object().GetComponentInParent<UITutorialStep>()) step->CloseStep();
}

void TutorQuenburyChest::Describe(Schema<TutorQuenburyChest>& schema) {
    schema.Field("anim", &TutorQuenburyChest::anim);
    schema.Operation("ClickOpen", &TutorQuenburyChest::ClickOpen);
}

void TutorQuenburyChest::OnStarted() {
    if (anim) anim->SetBool(kGlow, true);
}

void TutorQuenburyChest::ClickOpen() {
    if (HappyChestController::inst) HappyChestController::inst->SubstractChest();
}

void TutorialStep2::Describe(Schema<TutorialStep2>& schema) {
    schema.Operation("PlsyGame", &TutorialStep2::PlsyGame);
}

void TutorialStep2::PlsyGame() {
    if (UIMap::current) UIMap::current->StartLevel();
}

void TutorialStep25::OnStarted() {
    GameField* board = Match3::Match3Logic::inst ? Match3::Match3Logic::inst->gf.get() : nullptr;
    if (!board) return;
    // The difference in scale is added, not used as a ratio: a board at 1.41 gives 1, and one at
    // 1.2 gives 0.79.
    const float scale = board->object().localScale().x + 1 - kBoardScale;
    object().localScale({scale, scale, scale});
    Rect& rect = Rect::Of(object());
    // The offset from the anchor shrinks or grows with the size, so at 0.79 an offset of 100
    // becomes 79.
    rect.anchoredPosition(rect.anchoredPosition() * scale);
}

void TutorialStep35SwitchPlatform::Describe(Schema<TutorialStep35SwitchPlatform>& schema) {
    schema.Field("WebGL", &TutorialStep35SwitchPlatform::WebGL);
    schema.Field("Mobile", &TutorialStep35SwitchPlatform::Mobile);
}

void TutorialStep35SwitchPlatform::OnCreated() {
    // Both variants start hidden, so neither shows before OnStarted turns one on.
    if (WebGL) WebGL->SetActive(false);
    if (Mobile) Mobile->SetActive(false);
}

void TutorialStep35SwitchPlatform::OnStarted() {
    if (Mobile) Mobile->SetActive(true);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::TutorStarChest, "TutorStarChest")
TARTLET_COMPONENT_NAMED(tartlet::TutorQuenburyChest, "TutorQuenburyChest")
TARTLET_COMPONENT_NAMED(tartlet::TutorialStep2, "TutorialStep2")
TARTLET_COMPONENT_NAMED(tartlet::TutorialStep25, "TutorialStep25")
TARTLET_COMPONENT_NAMED(tartlet::TutorialStep35SwitchPlatform, "TutorialStep35SwitchPlatform")
