/*
 * Each late frame reads the window's proportions from the camera's bounds and sets the
 * orthographic half height that FitSize derives from them.
 */
#include "board/screens/BoardCameraFit.h"

#include "engine/data/Readers.h"
#include "engine/render/Camera.h"

#include <algorithm>

void BoardCameraFit::Describe(tartlet::Schema<BoardCameraFit>& schema) {
    schema.Field("minWidth", &BoardCameraFit::minWidth);
    schema.Field("halfHeight", &BoardCameraFit::halfHeight);
}
TARTLET_COMPONENT(BoardCameraFit)

float BoardCameraFit::FitSize(float aspect, float minWidth, float halfHeight) {
    if (aspect <= 0) return halfHeight;
    // With the default fields, 9:20 (0.45) gives 6.05 / 2 / 0.45 = 6.72, which beats 5.4; 9:16
    // (0.5625) gives 5.38, so 5.4 stays.
    return std::max(halfHeight, minWidth / 2 / aspect);
}

void BoardCameraFit::OnCreated() {
    camera = object().GetComponent<tartlet::Camera>();
}

void BoardCameraFit::OnLateFrame() {
    if (!camera) return;
    glm::vec2 min, max;
    camera->ViewBounds(min, max);
    const float height = max.y - min.y;
    if (height <= 0) return;
    // The window's shape, whatever the camera shows now.
    const float aspect = (max.x - min.x) / height;
    camera->orthographicSize(FitSize(aspect, minWidth, halfHeight));
}
