/*
 * Answers the top bar's buttons by opening panels of the current map, and does nothing when no map
 * is enabled.
 */
#include "meta/map/UINavigationPanel.h"

#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIMap.h"

namespace tartlet {

void UINavigationPanel::Describe(Schema<UINavigationPanel>& schema) {
    schema.Operation("ShowSetting", &UINavigationPanel::ShowSetting);
    schema.Operation("ShowLive", &UINavigationPanel::ShowLive);
    schema.Operation("ShowMoney", &UINavigationPanel::ShowMoney);
}

void UINavigationPanel::ShowSetting() {
    if (UIMap::current && UIMap::current->settingsPanel) UIMap::current->settingsPanel->Show();
}

// With 5 lives the toast appears; with 4 or fewer the out-of-lives panel opens, so it can be
// reached before the lives run out.
void UINavigationPanel::ShowLive() {
    UIMap* map = UIMap::current.get();
    if (!map || !GameSave::inst) return;
    if (GameSave::inst->numLife() > kFullLives) {
        if (map->notificationPanel) map->notificationPanel->Show("FullLivesPanelText", 0);
    } else if (map->noMoreLivesPanel) {
        map->noMoreLivesPanel->Show();
    }
}

// The page is switched first, then OpenShop records the source and shows the money panel.
void UINavigationPanel::ShowMoney() {
    UIMap* map = UIMap::current.get();
    if (!map) return;
    if (map->pageControls) map->pageControls->Select(PageControls::Shop);
    map->OpenShop("up_bar");
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UINavigationPanel, "UINavigationPanel")
