/*
 * Spawns the night's animals from a frame check against a single due time. StartSleep sets that
 * time and opens the gate, OnFrame spawns and moves the time on, and StopSleep closes the gate and
 * clears the children.
 */
#include "pet/screens/LambStart.h"

#include "engine/data/Readers.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "pet/screens/LambController.h"

namespace tartlet {

void LambStart::Describe(Schema<LambStart>& schema) {
    schema.Field("lamb", &LambStart::lamb).Required();
    schema.Field("wolf", &LambStart::wolf).Required();
    schema.Operation("StartSleep", &LambStart::StartSleep);
    schema.Operation("StopSleep", &LambStart::StopSleep);
    schema.Operation("CreateLamb", &LambStart::CreateLamb);
}

void LambStart::StartSleep() {
    timer = engine().time().time + kFirstDelay;
    isSleep = true;
}

void LambStart::StopSleep() {
    isSleep = false;
    for (auto* animal : object().GetComponentsInChildren<LambController>(true)) engine().Destroy(&animal->object());
}

void LambStart::OnFrame() {
    const double now = engine().time().time;
    if (!isSleep || timer >= now) return;
    CreateLamb();
    // Counted from now, not from the old due time, so a long frame brings one animal and not a
    // burst: due at 10.0 but seen at 13.0, the next comes between 13.5 and 14.0.
    timer = now + engine().random().Range(kMinGap, kMaxGap);
}

void LambStart::CreateLamb() {
    auto& random = engine().random();
    const bool sheep = random.Range(0.0f, 1.0f) < kSheepShare;
    Object* animal = engine().Instantiate(sheep ? lamb : wolf, &object());
    if (!animal) return;
    glm::vec3 at = animal->localPosition();
    at.y += static_cast<float>(random.Range(-2, 2)) * kRowHeight;  // -2, -1, 0 or 1
    animal->localPosition(at);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::LambStart, "LambStart")
