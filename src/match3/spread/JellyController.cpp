#include "match3/spread/JellyController.h"

#include "engine/data/Readers.h"

void JellyController::Describe(tartlet::Schema<JellyController>& /*schema*/) {}
TARTLET_COMPONENT(JellyController)

void JellyController::OnCreated() {
    CoverController::OnCreated();
    inst = this;
    // TODO(spread): the jelly's spreading and its cherries' rules.
}
