#include "meta/tutorial/TutorialMan.h"

#include "engine/data/Readers.h"

namespace tartlet {

void TutorialMan::Describe(Schema<TutorialMan>& schema) {
    // TODO: the steps list and their panels, with the tutorial.
    schema.Operation("Reset", &TutorialMan::Reset);
}
TARTLET_COMPONENT(TutorialMan)

void TutorialMan::OnCreated() {
    if (!inst) inst = this;
}

void TutorialMan::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

void TutorialMan::Notify(TutorialEvent event) {
    // TODO: show and close steps, with the tutorial.
    (void)event;
}

void TutorialMan::Load() {
    // TODO: read each step's completion, with the tutorial.
}

void TutorialMan::Save() {
    // TODO: write each step's completion, with the tutorial.
}

void TutorialMan::Reset() {
    isShowStep_ = false;
}

}  // namespace tartlet
