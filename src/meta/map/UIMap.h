#pragma once
// The root of the map screen. While it is enabled it is published as `current`, which is how code
// elsewhere (the transition clouds, the notice widget) knows that the running scene is the map.

#include "engine/core/Component.h"

namespace tartlet {

class UIMap : public Component {
public:
    static void Describe(Schema<UIMap>&) {}

    static inline Ref<UIMap> current;
    /// Set by a level that sends a player without lives here: the map shows its no-lives prompt once.
    static inline bool canShowNoLives = false;

protected:
    void OnEnabled() override { current = this; }
    void OnDisabled() override {
        if (current.get() == this) current.reset();
    }
    // TODO: the map screen's panels and its notice panel.
};

}  // namespace tartlet
