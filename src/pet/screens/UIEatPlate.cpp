/*
 * Moves a plate through its states and plays the two timed steps between them. Each timed step
 * sets its state first, then starts a routine that moves an object frame by frame and settles the
 * plate at its end. ShowIcon keeps the icon and the plus sign opposite to each other. OnDisabled
 * does the settling for a routine that the closing screen cuts short.
 */
#include "pet/screens/UIEatPlate.h"

#include "engine/data/Readers.h"

#include "core/stats/GameStatistic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "pet/needs/TimeManager.h"

#include <algorithm>
#include <glm/common.hpp>

namespace tartlet {

void UIEatPlate::Describe(Schema<UIEatPlate>& schema) {
    schema.Field("icon", &UIEatPlate::icon).Required();
    schema.Field("plus", &UIEatPlate::plus);
    schema.Field("animator", &UIEatPlate::animator);
    schema.Field("flyObject", &UIEatPlate::flyObject);
    schema.Field("target", &UIEatPlate::target);
    schema.Operation("DeleteEat", &UIEatPlate::DeleteEat);
    schema.Operation("Eat", &UIEatPlate::Eat);
    schema.Operation("Refuse", &UIEatPlate::Refuse);
    schema.Operation("VisibilityPlus", &UIEatPlate::VisibilityPlus);
}

void UIEatPlate::OnCreated() {
    iconStart_ = icon->object().localPosition();
    iconStartKnown_ = true;
}

void UIEatPlate::ShowIcon(bool shown) {
    icon->object().SetActive(shown);
    VisibilityPlus();
}

void UIEatPlate::VisibilityPlus() {
    if (plus) plus->SetActive(!icon->object().activeSelf());
}

void UIEatPlate::Take(const std::string& name) {
    const auto* catalogue = EatManager::inst.get();
    // Without a catalogue the plate keeps the food data it had, and the icon is drawn from that.
    if (catalogue) eatData = catalogue->GetItem(name);
    icon->sprite(eatData.icon);
}

void UIEatPlate::AddEat(const std::string& name) {
    if (name == kEmpty) {
        DeleteEat();
        return;
    }
    Take(name);
    state_ = State::Taken;
    ShowIcon(true);
}

void UIEatPlate::AddEat(const std::string& name, Object* fromFly) {
    if (name == kEmpty) {
        DeleteEat();
        return;
    }
    Take(name);
    // Set before the flight, so isFree is false from the tap on and a second card tapped meanwhile
    // goes to the next free plate.
    state_ = State::Filling;
    StartRoutine(FillRoutine(fromFly));
}

void UIEatPlate::DeleteEat() {
    state_ = State::Free;
    ShowIcon(false);
}

void UIEatPlate::Eat() {
    if (state_ != State::Taken) return;
    if (!TimeManager::inst || TimeManager::inst->curPointEat >= kHungryBelow) return;
    // Leaving Taken here is what makes another tap during the flight fail the first check, so one
    // food gives one meal.
    state_ = State::Eating;
    StartRoutine(EatRoutine(kEatSeconds));
    if (animator) animator->Play("Eats");
}

void UIEatPlate::Refuse() {
    if (animator) animator->Play("Refuse");
}

void UIEatPlate::OnComplite() {
    // Freeing the plate leaves eatData alone, so the satiety and experience below still belong to
    // the food just eaten.
    DeleteEat();
    if (TimeManager::inst) {
        TimeManager::inst->AddEat(eatData.satiety, eatData.experience, engine().clock().Now());
    }
    GameStatistic::SendVar(StatID::Lunch, 1);
}

Routine UIEatPlate::EatRoutine(float time) {
    Object& moving = icon->object();
    iconStart_ = moving.localPosition();
    for (float elapsed = 0;; elapsed += engine().time().deltaTime) {
        // The fraction, not a float position, ends the flight: the target may move meanwhile.
        const float fraction = std::clamp(elapsed / time, 0.0f, 1.0f);
        const glm::vec3 to = target ? target->position() : moving.position();
        // Back to the start before each blend, or the fraction would apply to the way left and not
        // to the whole way. At 0.25 s of 0.5 s the fraction is 0.5: the icon is halfway and half
        // size. Without a target it shrinks on the spot.
        moving.localPosition(iconStart_);
        moving.position(glm::mix(moving.position(), to, fraction));
        moving.localScale(glm::vec3(1.0f - fraction, 1.0f - fraction, 1.0f));
        if (fraction >= 1.0f) break;
        co_await NextFrame();
    }
    // Place and scale are restored before the meal counts, so the next food on this plate shows at
    // full size where it belongs.
    moving.localPosition(iconStart_);
    moving.localScale(glm::vec3(1.0f));
    OnComplite();
}

Routine UIEatPlate::FillRoutine(Object* fromFly) {
    // Hiding the icon shows the plus sign, which stays until the flying copy lands.
    ShowIcon(false);
    if (!flyObject.empty()) {
        if (Object* copy = engine().Instantiate(flyObject, &object())) {
            flying_ = copy;
            if (auto* image = copy->GetComponent<Image>()) image->sprite(eatData.icon);
            const glm::vec3 from = fromFly ? fromFly->position() : icon->object().position();
            const glm::vec3 to = icon->object().position();
            for (float elapsed = 0; elapsed < kFlySeconds; elapsed += engine().time().deltaTime) {
                const float fraction = elapsed / kFlySeconds;
                copy->position(glm::mix(from, to, fraction));
                co_await NextFrame();
            }
            engine().Destroy(copy);
        }
    } else {
        // With no flying template the plate still waits as long as a flight would take.
        co_await Seconds(kFlySeconds);
    }
    state_ = State::Taken;
    ShowIcon(true);
}

void UIEatPlate::OnDisabled() {
    // The routines end with the screen: settle the plate as if they had finished their looks.
    if (flying_) engine().Destroy(flying_.get());
    // An unfinished meal never reached OnComplite, so no points were added and the food may stay.
    if (state_ == State::Filling || state_ == State::Eating) state_ = State::Taken;
    // Until OnCreated has read the real place, iconStart_ is zero and would put the icon at its
    // parent's origin.
    if (iconStartKnown_) icon->object().localPosition(iconStart_);
    icon->object().localScale(glm::vec3(1.0f));
    icon->object().SetActive(state_ == State::Taken);
    if (plus) plus->SetActive(state_ != State::Taken);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIEatPlate, "UIEatPlate")
