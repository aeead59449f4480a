#pragma once
// A sleep clock: when the pet last went to sleep and woke, and how cheerful it is. On start it
// works out when the pet wakes (8 hours of sleep at full cheerfulness) and, should that lie in the
// future, opens the map's sleep screen. Nothing is stored, so in a fresh run both moments are the
// earliest date and the pet is awake. The first instance is `inst`; nothing else in the game calls
// it yet.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace tartlet {

class SleepManager : public Component {
public:
    static void Describe(Schema<SleepManager>& schema);

    static inline Ref<SleepManager> inst;
    static constexpr float kFullSleepHours = 8.0f;

    void GoToSleep();
    void WakeUp();
    float GetTotalHours(DateTime lastTime) const;

    float Cheerfulness() const { return cheerfulness_; }
    /// Kept within 0..100.
    void Cheerfulness(float value);

    DateTime TimeLastSleep = DateTime::MinValue();
    DateTime TimeLastWakeUp = DateTime::MinValue();
    bool isSleep = false;

protected:
    void OnCreated() override {
        if (!inst) inst = this;
    }
    void OnStarted() override;

private:
    float cheerfulness_ = 0;
};

}  // namespace tartlet
