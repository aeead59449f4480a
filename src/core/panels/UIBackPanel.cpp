#include "core/panels/UIBackPanel.h"

namespace tartlet {

void UIBackPanel::OnCreated() {
    UIBasePanel::OnCreated();
    current_ = this;
    // A dimmer is active in the scene so that it publishes itself, and starts hidden.
    visible(false);
}

void UIBackPanel::OnDestroyed() {
    UIBasePanel::OnDestroyed();
    if (current_.get() == this) current_.reset();
}

void UIBackPanelPre::OnCreated() {
    UIBasePanel::OnCreated();
    current_ = this;
    // A dimmer is active in the scene so that it publishes itself, and starts hidden.
    visible(false);
}

void UIBackPanelPre::OnDestroyed() {
    UIBasePanel::OnDestroyed();
    if (current_.get() == this) current_.reset();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIBackPanel, "UIBackPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIBackPanelPre, "UIBackPanelPre")
