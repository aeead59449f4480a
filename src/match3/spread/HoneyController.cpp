#include "match3/spread/HoneyController.h"

#include "engine/data/Readers.h"

namespace {

constexpr float kFirstDrawDelay = 0.02f;

}  // namespace

void HoneyController::Describe(tartlet::Schema<HoneyController>& schema) {
    schema.Operation("FirstDraw", &HoneyController::FirstDraw);
}
TARTLET_COMPONENT(HoneyController)

void HoneyController::OnCreated() {
    CoverController::OnCreated();
    inst = this;
}

void HoneyController::OnStarted() {
    Invoke("FirstDraw", kFirstDrawDelay);
    // TODO(spread): the honey's growth after a move that took none.
}
