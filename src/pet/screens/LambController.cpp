/*
 * Turns a tap on a night animal into a change of the pet's sleep meter, and gives each animal its
 * random start and its own end. One component serves both animals: Describe offers the two taps as
 * separate operations. A tapped animal goes at once; an untapped one is removed by the delayed
 * Destroy set at its start.
 */
#include "pet/screens/LambController.h"

#include "engine/data/Readers.h"

#include "core/stats/GameStatistic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "meta/map/UIMap.h"
#include "pet/needs/TimeManager.h"
#include "pet/screens/UISleepPanel.h"

namespace tartlet {

void LambController::Describe(Schema<LambController>& schema) {
    schema.Field("animator", &LambController::animator);
    schema.Operation("LambClick", &LambController::LambClick);
    schema.Operation("WolfClick", &LambController::WolfClick);
}

void LambController::OnStarted() {
    auto& random = engine().random();
    glm::vec3 at = object().localPosition();
    // Added to the current height, not set, so the row LambStart picks survives whichever of the
    // two runs first.
    at.y += random.Range(-1.0f, 0.0f);
    object().localPosition(at);
    if (animator) animator->speed(random.Range(0.5f, 0.8f));
    engine().Destroy(&object(), kLifeSeconds);
}

void LambController::LambClick() {
    if (!TimeManager::inst) return;
    // Exactly 95 still counts as a good dream; 96 goes to the panel's switch, and this sheep stays
    // until its own timer ends.
    if (TimeManager::inst->curPointSleep > kRestedAbove) {
        if (UIMap::current && UIMap::current->sleepPanel) {
            if (auto* panel = UIMap::current->sleepPanel->object().GetComponent<UISleepPanel>()) panel->ClickSwitch();
        }
        return;
    }
    GameStatistic::SendVar(StatID::GoodDream, 1);
    TimeManager::inst->AddSleep(kSleepPoints, engine().clock().Now());
    engine().Destroy(&object());
}

void LambController::WolfClick() {
    if (TimeManager::inst) TimeManager::inst->AddSleep(-kSleepPoints, engine().clock().Now());
    engine().Destroy(&object());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::LambController, "LambController")
