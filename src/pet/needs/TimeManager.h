#pragma once
// The pet's three need meters: food, sleep and training. Each empties by 100 points over its own
// time length on the local clock and is topped up by the care screens and mini-games. A meter is
// not kept as a running value: it is recomputed every frame (and after every scene load) from the
// points of its last top-up and the minutes since, so it goes on emptying while no screen shows it
// and reads below 0 once it has run out. Nothing is saved: a run starts with empty meters.
//
// The first instance is `inst` (it lives on the kept root of the start-up scene); the feeding,
// sleep and training screens read `curPoint*` and call the Add* top-ups with the current time.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace tartlet {

class Scene;

class TimeManager : public Component {
public:
    static void Describe(Schema<TimeManager>& schema);

    static inline Ref<TimeManager> inst;
    static constexpr float kFullScale = 100.0f;  // points

    /// Gives the experience (truncated toward zero) first, then tops up the food meter.
    void AddEat(float addEat, float experience, DateTime time);
    /// `addSleep` may be negative (a wolf); the stored points stay within 0..100.
    void AddSleep(float addSleep, DateTime time);
    void AddTraining(float addTraining, DateTime time);

    void CalculateEatPoint();
    void CalculateSleepPoint();
    void CalculateTrainingPoint();
    void CalculateAll();
    /// Minutes from `lastTime` to now on the local clock.
    float GetTotalMinutes(DateTime lastTime) const;
    void Init() {}

    // Time lengths in minutes, each the time in which its meter falls by 100 points.
    int timeLengthEat = 10;
    int timeLengthSleep = 20;
    int timeLengthTraining = 30;

    /// The best winning time of the timed run in this run of the app, seconds; 0 until one is won.
    float bestRunTime = 0;

    // The meters as last recomputed; unclamped.
    float curPointEat = 0, curPointSleep = 0, curPointTraining = 0;

    float pointLastEat() const { return pointLastEat_; }
    float pointLastSleep() const { return pointLastSleep_; }
    float pointLastTraining() const { return pointLastTraining_; }
    DateTime timeLastEat() const { return timeLastEat_; }
    DateTime timeLastSleep() const { return timeLastSleep_; }
    DateTime timeLastTraining() const { return timeLastTraining_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override { CalculateAll(); }

private:
    void OnSceneLoaded(Scene& scene) { CalculateAll(); }
    float Meter(float pointLast, DateTime timeLast, int length) const;
    static float Stored(float points);

    float pointLastEat_ = 0, pointLastSleep_ = 0, pointLastTraining_ = 0;
    DateTime timeLastEat_ = DateTime::MinValue(), timeLastSleep_ = DateTime::MinValue();
    DateTime timeLastTraining_ = DateTime::MinValue();
    bool listening_ = false;  // subscribed to scene loads
};

}  // namespace tartlet
