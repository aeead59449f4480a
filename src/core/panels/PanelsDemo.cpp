/*
 * Connects the demo's buttons, registered as operations, to the panels and the scene switcher. The
 * two queued panels are required; the message, the toast and the switcher may be absent, and their
 * buttons then show nothing or log a warning.
 */
#include "core/panels/PanelsDemo.h"

#include "core/loading/LoadingMenager.h"
#include "core/panels/UIMessagePanel.h"
#include "core/panels/UINotificationPanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"

namespace tartlet {
namespace {

constexpr float kToastHeight = 640;

}  // namespace

void PanelsDemo::Describe(Schema<PanelsDemo>& schema) {
    schema.Field("first", &PanelsDemo::first).Required();
    schema.Field("second", &PanelsDemo::second).Required();
    schema.Field("message", &PanelsDemo::message);
    schema.Field("toast", &PanelsDemo::toast);
    schema.Field("scene", &PanelsDemo::scene);
    schema.Operation("ShowQueued", &PanelsDemo::ShowQueued);
    schema.Operation("Interrupt", &PanelsDemo::Interrupt);
    schema.Operation("Toast", &PanelsDemo::Toast);
    schema.Operation("Switch", &PanelsDemo::Switch);
}

void PanelsDemo::ShowQueued() {
    first->ShowQueue();
    second->ShowQueue();
}

void PanelsDemo::Interrupt() {
    if (!message) return;
    const Terms* terms = engine().Service<Terms>();
    // Without the Terms service the message shows the key itself.
    message->ShowMessage(terms ? terms->Get("PanelsInterruptText") : "PanelsInterruptText");
}

void PanelsDemo::Toast() {
    if (toast) toast->Show("PanelsFull", kToastHeight);
}

void PanelsDemo::Switch() {
    if (LoadingMenager* switcher = LoadingMenager::inst()) {
        // A press during a running switch is dropped here, because Load would otherwise retarget
        // that switch or start another. Load also empties the panel queue, so panels still waiting
        // from ShowQueued are not carried over.
        if (!switcher->Loading()) switcher->Load(scene);
    } else {
        Log::Warning("PanelsDemo - no scene switcher");
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PanelsDemo, "PanelsDemo")
