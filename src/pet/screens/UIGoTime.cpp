/*
 * Connects the home page's care actions and meters to the pet's managers. The two Add operations
 * change a meter and give experience; training also plays an animation and schedules its stop. The
 * sliders hold no state of their own: OnFrame copies the TimeManager's points into them each
 * frame, so a change made elsewhere shows without a call to this class.
 */
#include "pet/screens/UIGoTime.h"

#include "engine/data/Readers.h"

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "pet/anim/AnimationController.h"
#include "pet/needs/OssikLevelManager.h"
#include "pet/needs/TimeManager.h"

namespace tartlet {

void UIGoTime::Describe(Schema<UIGoTime>& schema) {
    schema.Field("sliderEat", &UIGoTime::sliderEat);
    schema.Field("sliderMood", &UIGoTime::sliderMood);
    schema.Field("sliderTraining", &UIGoTime::sliderTraining);
    schema.Operation("AddMoodOssik", &UIGoTime::AddMoodOssik);
    schema.Operation("AddTrainingOssik", &UIGoTime::AddTrainingOssik);
    schema.Operation("StopWheal", &UIGoTime::StopWheal);
    schema.Operation("CalculateSliderEat", &UIGoTime::CalculateSliderEat);
    schema.Operation("CalculateSliderMood", &UIGoTime::CalculateSliderMood);
    schema.Operation("CalculateSliderTraining", &UIGoTime::CalculateSliderTraining);
}

void UIGoTime::AddMoodOssik() {
    // Mood is kept in the sleep meter: this raises the same points that CalculateSliderMood shows.
    if (TimeManager::inst) TimeManager::inst->AddSleep(kMoodSleep, engine().clock().Now());
    if (OssikLevelManager::inst) OssikLevelManager::inst->AddExperience(kMoodExp);
}

void UIGoTime::AddTrainingOssik() {
    if (!TimeManager::inst) return;
    auto* pet = AnimationController::inst.get();
    // A meter equal to kTiredFrom is already tired and gets the other animation, with no points or
    // experience.
    if (TimeManager::inst->curPointTraining < kTiredFrom) {
        if (pet) pet->PlayWheal();
        // Points and experience are given as the run starts, and also when there is no pet to
        // animate; the delayed stop below only ends the animation.
        TimeManager::inst->AddTraining(kTrainingPoints, engine().clock().Now());
        if (OssikLevelManager::inst) OssikLevelManager::inst->AddExperience(kTrainingExp);
        // Scheduled by name, so this text must stay the same as the operation registered in
        // Describe.
        Invoke("StopWheal", kRunSeconds);
    } else if (pet) {
        pet->PlayHangry();
    }
}

void UIGoTime::StopWheal() {
    if (AnimationController::inst) AnimationController::inst->StopTalkInRepeat();
}

// The sliders run 0..100 in the scene; a meter that has run out shows empty.
void UIGoTime::CalculateSliderEat() {
    if (sliderEat && TimeManager::inst) sliderEat->SetValueWithoutNotify(TimeManager::inst->curPointEat);
}

void UIGoTime::CalculateSliderMood() {
    if (sliderMood && TimeManager::inst) sliderMood->SetValueWithoutNotify(TimeManager::inst->curPointSleep);
}

void UIGoTime::CalculateSliderTraining() {
    if (sliderTraining && TimeManager::inst) {
        sliderTraining->SetValueWithoutNotify(TimeManager::inst->curPointTraining);
    }
}

void UIGoTime::OnFrame() {
    CalculateSliderEat();
    CalculateSliderMood();
    CalculateSliderTraining();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIGoTime, "UIGoTime")
