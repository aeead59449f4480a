#pragma once
// The frame rate on the overlay, for any scene that wants it: "fps 60" at `at` (overlay points),
// green at 30 frames a second or more, red below; with `details`, the drawables of the last frame.
//
//   - {name: Fps, FrameCounter: {at: [8, 8], details: true}}

#include "engine/core/Component.h"
#include "engine/overlay/Overlay.h"

#include <glm/vec2.hpp>

namespace tartlet {

class FrameCounter : public Component, public OverlayClient {
public:
    static void Describe(Schema<FrameCounter>& schema);

    void DrawOverlay(Overlay& overlay) override;

private:
    glm::vec2 at_{8, 8};
    bool details_ = false;
};

}  // namespace tartlet
