/*
 * Keeps a cloud over a map area while the city's beauty points are below a threshold. Nothing is
 * cached: locked() counts the points anew for the cover and for a tap alike, so a tap is judged by
 * the current purchases even if the cover has not been refreshed.
 */
#include "meta/beauty/BeautyCloud.h"

#include "core/startup/GameEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "meta/beauty/BeautyController.h"
#include "meta/beauty/UIPopupBeautyCloudPanel.h"

namespace tartlet {

void BeautyCloud::Describe(Schema<BeautyCloud>& schema) {
    schema.Field("area", &BeautyCloud::area);
    schema.Field("beuty", &BeautyCloud::beuty);
    schema.Field("cloud", &BeautyCloud::cloud);
    schema.Operation("OnClick", &BeautyCloud::OnClick);
    schema.Operation("Refresh", &BeautyCloud::Refresh);
}

void BeautyCloud::OnStarted() {
    GameEvents::OnBuySuccess().Add(this, &BeautyCloud::Refresh);
    listening_ = true;
    Refresh();
}

void BeautyCloud::OnDestroyed() {
    // The object can be destroyed before OnStarted ran, and then there is no listener to remove.
    if (listening_) GameEvents::OnBuySuccess().Remove(this, &BeautyCloud::Refresh);
}

bool BeautyCloud::locked() const {
    // Reaching the threshold exactly opens the area: with beuty at 10, 9 points are locked and 10
    // are not.
    return BeautyController::CityBeauty(engine()) < beuty;
}

void BeautyCloud::Refresh() {
    if (cloud) cloud->SetActive(locked());
}

void BeautyCloud::OnClick() {
    if (!locked()) return;
    UIPopupBeautyCloudPanel* panel = UIPopupBeautyCloudPanel::inst(engine());
    if (!panel) return;
    const BeautyController* controller = BeautyController::Find(engine());
    panel->ShowPart(area, beuty, controller ? controller->GetBeautyLevel(beuty) : 1);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::BeautyCloud, "BeautyCloud")
