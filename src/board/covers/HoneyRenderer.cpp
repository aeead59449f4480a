/*
 * Connects the honey cover to HoneyController: Subscribe hooks Render to the change event, and
 * OnDestroyed removes that listener.
 */
#include "board/covers/HoneyRenderer.h"

#include "engine/data/Readers.h"
#include "match3/spread/HoneyController.h"

void HoneyRenderer::Describe(tartlet::Schema<HoneyRenderer>& /*schema*/) {}
TARTLET_COMPONENT(HoneyRenderer)

void HoneyRenderer::Subscribe() {
    // Without a controller _subbed stays false, so a later call can still subscribe.
    if (_subbed || !HoneyController::inst) return;
    _listener =
        HoneyController::inst->OnHoneyChanged.Add([this](const std::vector<int>& cells) { Render(cells); }, this);
    _subbed = true;
}

void HoneyRenderer::OnDestroyed() {
    if (_subbed && HoneyController::inst) HoneyController::inst->OnHoneyChanged.Remove(_listener);
}
