/*
 * Registers the panel and hides it at creation, then lets CheckAndShow bring it up in the start-up
 * scene and OnConnectClick restart that scene.
 */
#include "core/panels/UINoInternetPanel.h"

#include "core/bundles/ContentBundleManager.h"
#include "engine/core/Engine.h"

namespace tartlet {

void UINoInternetPanel::Describe(Schema<UINoInternetPanel>& schema) {
    DescribeBase(schema);
    schema.Operation("CheckAndShow", &UINoInternetPanel::CheckAndShow);
    schema.Operation("OnConnectClick", &UINoInternetPanel::OnConnectClick);
}

void UINoInternetPanel::OnCreated() {
    // The base call enters the panel in the shared list and finds its animator; without it
    // GetPanel and HideAll would not see this panel.
    UIBasePanel::OnCreated();
    if (!inst_) inst_ = this;
    // Active in the data so that it publishes itself; hidden until a download fails.
    object().SetActive(false);
}

void UINoInternetPanel::CheckAndShow() {
    if (engine().scene().name() == kStartupScene) Show();
}

void UINoInternetPanel::OnConnectClick() {
    OnConnectClickEvent.Raise();
    Hide();
    // The state is released before the scene is loaded, so the new start-up cannot pick up the old
    // one's bundles.
    ContentBundleManager::Release();
    engine().LoadScene(engine().scene().name());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UINoInternetPanel, "UINoInternetPanel")
