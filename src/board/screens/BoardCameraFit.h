#pragma once
// Keeps the board and the level's header and bars in view on any portrait screen. The level
// camera shows a fixed height, and as much sideways as the window's shape gives; on a narrow
// screen (9:20) that would cut the sides of a 9-cell board, so the camera then shows more height
// until the board's width fits. On wider screens (9:16, 3:4) the height stays as designed.

#include "engine/core/Component.h"

namespace tartlet {
class Camera;
}

class BoardCameraFit : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BoardCameraFit>& schema);

    /// The camera's half height for a window of this width / height: the design's half height,
    /// or more when the width would show less than `minWidth`.
    static float FitSize(float aspect, float minWidth, float halfHeight);

    /// World units that must stay in view across: a 9-cell board and its border.
    float minWidth = 6.05f;
    /// The camera's half height by design.
    float halfHeight = 5.4f;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    tartlet::Ref<tartlet::Camera> camera;
};
