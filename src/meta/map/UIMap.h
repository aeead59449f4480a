#pragma once
// The root of the map screen. While it is enabled it is published as `current`, which is how code
// elsewhere (the transition clouds, the notice widget) knows that the running scene is the map.

#include "core/panels/UIGenericModalPanel.h"
#include "core/panels/UINotificationPanel.h"
#include "engine/core/Component.h"

namespace tartlet {

class UIMap : public Component {
public:
    static void Describe(Schema<UIMap>& schema) {
        schema.Field("modalPanel", &UIMap::modalPanel);
        schema.Field("notificationPanel", &UIMap::notificationPanel);
    }

    static inline Ref<UIMap> current;

    /// The map's yes/no question (the back key's quit question) and its notice panel.
    Ref<UIGenericModalPanel> modalPanel;
    Ref<UINotificationPanel> notificationPanel;

protected:
    void OnEnabled() override { current = this; }
    void OnDisabled() override {
        if (current.get() == this) current.reset();
    }
    // TODO: the map screen's panels and its notice panel.
};

}  // namespace tartlet
