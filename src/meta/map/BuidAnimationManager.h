#pragma once
// The map's building-animation scheduler. Building placeholders (LoadAssets) put themselves in
// `buildList` while enabled; from its start on, the scheduler waits 1 s while none of them lies in
// the main camera's view, otherwise picks one of the visible ones at random, runs its animation to
// the end on that building, waits 1 s and repeats. So at most one building animates at a time, and
// offline (where an animation ends at once) it still polls once a second.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class LoadAssets;

class BuidAnimationManager : public Component {
public:
    static void Describe(Schema<BuidAnimationManager>&) {}

    static constexpr float kIdleWait = 1;

    /// The first scheduler created.
    static inline Ref<BuidAnimationManager> instance;
    /// The enabled building placeholders of the running app.
    static std::vector<Ref<LoadAssets>>& buildList();

protected:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(Schedule()); }

private:
    Routine Schedule();
};

}  // namespace tartlet
