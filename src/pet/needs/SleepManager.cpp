/*
 * Whether the pet is asleep is decided once, in OnStarted, from the two recorded moments;
 * GoToSleep and WakeUp just record the clock and leave isSleep alone.
 */
#include "pet/needs/SleepManager.h"

#include "engine/data/Readers.h"

#include "core/panels/UIBasePanel.h"
#include "engine/core/Engine.h"
#include "meta/map/UIMap.h"

#include <algorithm>

namespace tartlet {

void SleepManager::Describe(Schema<SleepManager>& schema) {
    schema.Operation("GoToSleep", &SleepManager::GoToSleep);
    schema.Operation("WakeUp", &SleepManager::WakeUp);
}

void SleepManager::GoToSleep() {
    TimeLastSleep = engine().clock().Now();
}

void SleepManager::WakeUp() {
    TimeLastWakeUp = engine().clock().Now();
}

// Fractions are kept: 5400 seconds give 1.5. A moment in the future gives a negative result.
float SleepManager::GetTotalHours(DateTime lastTime) const {
    return static_cast<float>(engine().clock().Now().SecondsSince(lastTime) / 3600.0);
}

void SleepManager::Cheerfulness(float value) {
    cheerfulness_ = std::clamp(value, 0.0f, 100.0f);
}

void SleepManager::OnStarted() {
    constexpr double kSecondsPerHour = 3600.0;
    if (TimeLastSleep > TimeLastWakeUp) {
        // Cheerfulness 50 gives 50 * 8 / 100 = 4 hours, or 14400 seconds; at 0 the wake-up equals
        // the bedtime, so isSleep becomes false.
        TimeLastWakeUp = TimeLastSleep.AddSeconds(cheerfulness_ * kFullSleepHours / 100.0f * kSecondsPerHour);
        // Still asleep: the wake-up moment has not come yet.
        isSleep = engine().clock().Now() < TimeLastWakeUp;
        if (isSleep && UIMap::current && UIMap::current->sleepPanel) UIMap::current->sleepPanel->Show();
    } else {
        // Equal moments also land here, since the comparison above is strict.
        isSleep = false;
        TimeLastWakeUp = TimeLastSleep.AddSeconds(kFullSleepHours * kSecondsPerHour);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::SleepManager, "SleepManager")
