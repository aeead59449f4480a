/*
 * Counts down the apples of a box and shows as many pictures as hit points remain. Creation and
 * Reset both refill the count from maxHP.
 */
#include "match3/obstacles/AppleController.h"

#include "board/effects/FxManager.h"
#include "engine/data/Readers.h"

void AppleController::Describe(tartlet::Schema<AppleController>& schema) {
    schema.Field("maxHP", &AppleController::maxHP);
    schema.Operation("Reset", &AppleController::Reset);
}
TARTLET_COMPONENT(AppleController)

void AppleController::OnCreated() {
    _curHP = maxHP;
    if (!object().children().empty()) box = object().children().front().get();
}

void AppleController::Damage() {
    --_curHP;
    RefreshGr();
    if (!box || _curHP < 0) return;
    const auto& apples = box->children();
    // After the decrement, _curHP is the 0-based place of the apple just hidden: going from 9 to 8
    // hides position 9, which is apples[8].
    if (_curHP < static_cast<int>(apples.size())) {
        Fx::FxManager::appleDestroyPos = apples[static_cast<std::size_t>(_curHP)]->position();
    }
}

void AppleController::RefreshGr() {
    if (!box) return;
    int position = 1;
    for (const auto& apple : box->children()) apple->SetActive(_curHP >= position++);
}

void AppleController::Reset() {
    _curHP = maxHP;
    RefreshGr();
}
