/*
 * Mirrors the map's DailyPanel in a small button by polling it. Each frame compares the panel's
 * flags and day text with what is on show, and touches the view or the label only on a difference.
 * Language changes arrive as an event and go through the same relabelling method. The panel is
 * looked up anew at every use, so no pointer to it is kept between frames.
 */
#include "meta/daily/DailyPanelMiniView.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"
#include "meta/daily/DailyPanel.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"

namespace tartlet {
namespace {

DailyPanel* MapDaily() {
    UIMap* map = UIMap::current.get();
    if (!map || !map->dailyPanel) return nullptr;
    return map->dailyPanel->object().GetComponent<DailyPanel>();
}

}  // namespace

void DailyPanelMiniView::Describe(Schema<DailyPanelMiniView>& schema) {
    schema.Field("View", &DailyPanelMiniView::View);
    schema.Field("DayLabel", &DailyPanelMiniView::DayLabel);
    schema.Operation("OnClickedButton", &DailyPanelMiniView::OnClickedButton);
    schema.Operation("OnLocalizationChange", &DailyPanelMiniView::OnLocalizationChange);
}

void DailyPanelMiniView::OnEnabled() {
    if (Terms* terms = engine().Service<Terms>())
        terms->languageChanged.Add(this, &DailyPanelMiniView::OnLocalizationChange);
    // The language or the day may have changed while this was disabled and not subscribed.
    OnLocalizationChange();
}

void DailyPanelMiniView::OnDisabled() {
    if (Terms* terms = engine().Service<Terms>())
        terms->languageChanged.Remove(this, &DailyPanelMiniView::OnLocalizationChange);
}

void DailyPanelMiniView::OnFrame() {
    DailyPanel* daily = MapDaily();
    bool shown = daily && daily->Initialized && daily->CanOpen;
    if (View && View->activeSelf() != shown) View->SetActive(shown);
    if (shown && count != daily->CurrentDayString) OnLocalizationChange();
}

void DailyPanelMiniView::OnLocalizationChange() {
    DailyPanel* daily = MapDaily();
    if (!daily || !daily->Initialized) return;
    // Stored before the label check: OnFrame compares against it, so a missing label is logged
    // once per day change and not on every frame.
    count = daily->CurrentDayString;
    if (!DayLabel) {
        Log::Error("DailyPanelMiniView.OnLocalizationChange() DayLabel == null");
        return;
    }
    // SetDay writes CurrentDayString whenever it sets Initialized, so stoi gets digits here; an
    // empty text would make it throw.
    DayLabel->text(DailyPanel::DayText(engine().Service<Terms>(), std::stoi(count)));
}

void DailyPanelMiniView::OnClickedButton() {
    UIMap* map = UIMap::current.get();
    if (map && map->Loading()) return;
    DailyPanel* daily = MapDaily();
    if (!daily) return;
    if (GameServer::inst && GameServer::inst->isConnected) {
        daily->ShowQueue();
    } else {
        // OnFrame sees the cleared flag and hides the view.
        daily->Initialized = false;
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::DailyPanelMiniView, "DailyPanelMiniView")
