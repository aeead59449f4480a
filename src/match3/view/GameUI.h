#pragma once
// The level screen's hub. While it is enabled it is published as `current`, which is how code
// elsewhere (the transition clouds, the back key) knows that the running scene is a level.

#include "engine/core/Component.h"

namespace tartlet {

class GameUI : public Component {
public:
    static void Describe(Schema<GameUI>&) {}

    static inline Ref<GameUI> current;

protected:
    void OnEnabled() override { current = this; }
    void OnDisabled() override {
        if (current.get() == this) current.reset();
    }
    // TODO: the level screen's goals bar, panels and notice panel.
};

}  // namespace tartlet
