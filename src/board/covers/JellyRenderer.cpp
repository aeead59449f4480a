/*
 * Connects the jelly cover to JellyController: Subscribe hooks Render to the change event, and
 * OnDestroyed removes that listener.
 */
#include "board/covers/JellyRenderer.h"

#include "engine/data/Readers.h"
#include "match3/spread/JellyController.h"

void JellyRenderer::Describe(tartlet::Schema<JellyRenderer>& /*schema*/) {}
TARTLET_COMPONENT(JellyRenderer)

void JellyRenderer::Subscribe() {
    // With no controller _subbed stays false, leaving a later call free to subscribe.
    if (_subbed || !JellyController::inst) return;
    _listener = JellyController::inst->OnChanged.Add([this](const std::vector<int>& cells) { Render(cells); }, this);
    _subbed = true;
}

void JellyRenderer::OnDestroyed() {
    if (_subbed && JellyController::inst) JellyController::inst->OnChanged.Remove(_listener);
}
