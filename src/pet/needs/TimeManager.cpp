/*
 * Each meter rests on a stored pair, the points and the moment of the last top-up. The Add methods
 * write that pair, and the Calculate methods derive curPoint* from it. A top-up builds on
 * curPoint* as last recomputed, and its effect shows there at the next recomputation.
 */
#include "pet/needs/TimeManager.h"

#include "engine/data/Readers.h"

#include "engine/core/Engine.h"
#include "pet/needs/OssikLevelManager.h"

#include <algorithm>
#include <cmath>

namespace tartlet {

void TimeManager::Describe(Schema<TimeManager>& schema) {
    schema.Field("timeLengthEat", &TimeManager::timeLengthEat);
    schema.Field("timeLengthSleep", &TimeManager::timeLengthSleep);
    schema.Field("timeLengthTraining", &TimeManager::timeLengthTraining);
    schema.Operation("CalculateEatPoint", &TimeManager::CalculateEatPoint);
    schema.Operation("CalculateSleepPoint", &TimeManager::CalculateSleepPoint);
    schema.Operation("CalculateTrainingPoint", &TimeManager::CalculateTrainingPoint);
    schema.Operation("Init", &TimeManager::Init);
}

void TimeManager::OnCreated() {
    // A later duplicate neither replaces the first instance nor subscribes to scene loads.
    if (inst) return;
    inst = this;
    engine().sceneLoaded.Add(this, &TimeManager::OnSceneLoaded);
    listening_ = true;
}

void TimeManager::OnDestroyed() {
    // A destroyed manager must not be called by the next load.
    if (listening_) engine().sceneLoaded.Remove(this, &TimeManager::OnSceneLoaded);
    listening_ = false;
}

float TimeManager::Stored(float points) {
    return std::clamp(points, 0.0f, kFullScale);
}

void TimeManager::AddEat(float addEat, float experience, DateTime time) {
    // Truncation turns 2.9 into 2. Without a level manager the experience is dropped, but the
    // meter is still filled.
    if (OssikLevelManager::inst) OssikLevelManager::inst->AddExperience(static_cast<int>(std::trunc(experience)));
    // The inner clamp lifts a run-out meter to 0 before adding: at -40, a top-up of 30 gives 30
    // instead of being swallowed by the deficit. The outer one caps 90 + 30 at 100.
    pointLastEat_ = Stored(Stored(curPointEat) + addEat);
    timeLastEat_ = time;
}

void TimeManager::AddSleep(float addSleep, DateTime time) {
    // A negative amount stops at 0: 20 with -50 added stores 0.
    pointLastSleep_ = Stored(Stored(curPointSleep) + addSleep);
    timeLastSleep_ = time;
}

void TimeManager::AddTraining(float addTraining, DateTime time) {
    pointLastTraining_ = Stored(Stored(curPointTraining) + addTraining);
    timeLastTraining_ = time;
}

float TimeManager::GetTotalMinutes(DateTime lastTime) const {
    return static_cast<float>(engine().clock().Now().SecondsSince(lastTime) / 60.0);
}

// With 80 points stored and a length of 10, three minutes cost 30 and leave 50; nine minutes leave
// -10. `length` is a divisor set from scene data, so it must be above 0.
float TimeManager::Meter(float pointLast, DateTime timeLast, int length) const {
    return pointLast - GetTotalMinutes(timeLast) / static_cast<float>(length) * kFullScale;
}

void TimeManager::CalculateEatPoint() {
    curPointEat = Meter(pointLastEat_, timeLastEat_, timeLengthEat);
}

void TimeManager::CalculateSleepPoint() {
    curPointSleep = Meter(pointLastSleep_, timeLastSleep_, timeLengthSleep);
}

void TimeManager::CalculateTrainingPoint() {
    curPointTraining = Meter(pointLastTraining_, timeLastTraining_, timeLengthTraining);
}

void TimeManager::CalculateAll() {
    CalculateEatPoint();
    CalculateSleepPoint();
    CalculateTrainingPoint();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::TimeManager, "TimeManager")
