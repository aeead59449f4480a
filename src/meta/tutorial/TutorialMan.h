#pragma once
// The event-driven tutorial of a scene (the map's and the level's): an ordered list of steps, each
// shown by the first event that it waits for on the current level and closed by its close event.
// Every subsystem reports player actions with Notify and asks isShowStep before acting on input.
// Completed steps are kept in the integer store as "tut_step" + step id.

#include "engine/core/Component.h"
#include "meta/tutorial/TutorialEvent.h"

namespace tartlet {

class TutorialMan : public Component {
public:
    static void Describe(Schema<TutorialMan>& schema);

    /// The tutorial manager of the running scene; none when the scene has none (callers check).
    static inline Ref<TutorialMan> inst;

    /// A step is showing, or the input-blocking shade is up.
    bool isShowStep() const { return isShowStep_; }

    void Notify(TutorialEvent event);
    /// Each step's completion from the integer store ("tut_step" + id).
    void Load();
    /// Each step's completion into the integer store (1 or 0).
    void Save();
    /// Forgets the showing step; every step not complete.
    void Reset();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool isShowStep_ = false;
};

}  // namespace tartlet
