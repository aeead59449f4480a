/*
 * Keeps one shared box of what the main camera sees and tests sprites against it. The component
 * recomputes the box on creation and late in each frame, and the static functions read it without
 * needing an instance. The box takes its height from the camera and its width from the screen's
 * proportions, so ScreenSize feeds both the visibility test and the ratio used for fitting.
 */
#include "core/screen/CameraExtensions.h"

#include "core/AppScoped.h"
#include "engine/core/Engine.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/window/Window.h"
#include "engine/world/SpriteRenderer.h"

#include <cmath>

namespace tartlet {
namespace {

constexpr glm::vec2 kDesignScreen{1080, 1920};

struct CameraBox {
    Bounds3 bounds;
};

/// The world box of a sprite renderer's picture.
Bounds3 PictureBox(const SpriteRenderer& renderer) {
    const Object& object = renderer.object();
    glm::vec2 size = renderer.size();
    // A renderer with no size of its own takes the picture's: 200 x 100 pixels at 100 pixels per
    // unit gives 2 x 1.
    if (size == glm::vec2(0) && renderer.sprite().info) {
        const SpriteInfo& info = *renderer.sprite().info;
        size = glm::vec2(info.width, info.height) / renderer.pixelsPerUnit();
    }
    // A mirrored object has a negative scale; the absolute value keeps the box size from going
    // negative.
    const glm::vec3 scale = glm::abs(object.lossyScale());
    return {object.position(), {size.x * scale.x, size.y * scale.y, 0}};
}

}  // namespace

bool Bounds3::Intersects(const Bounds3& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Boxes are apart once their centres lie further apart than half the summed sizes on one
        // axis. Sizes 4 and 2 with centres 3 apart still meet, since 3 is not above 3.
        if (std::abs(center[axis] - other.center[axis]) > (size[axis] + other.size[axis]) / 2) return false;
    }
    return true;
}

// Until a camera has been found this is a box of zero size at the origin.
const Bounds3& CameraExtensions::bounds() {
    return AppScoped<CameraBox>::Get().bounds;
}

glm::vec2 CameraExtensions::ScreenSize() {
    const Window* window = Engine::hasCurrent() ? Engine::current().Service<Window>() : nullptr;
    if (!window) return kDesignScreen;
    const glm::ivec2 pixels = window->DrawableSize();
    // Both sides must be positive, which keeps ScreenRatio and OrthographicBounds from dividing by
    // zero.
    return pixels.x > 0 && pixels.y > 0 ? glm::vec2(pixels) : kDesignScreen;
}

float CameraExtensions::ScreenRatio() {
    const glm::vec2 size = ScreenSize();
    return size.y / size.x;
}

Bounds3 CameraExtensions::OrthographicBounds(const Camera& camera) {
    const glm::vec2 screen = ScreenSize();
    // The orthographic size is half the visible height: 5 on a 1080 x 1920 screen gives a box 10
    // high and 5.625 wide.
    const float height = 2 * camera.orthographicSize();
    return {camera.object().position(), {height * screen.x / screen.y, height, kDepth}};
}

bool CameraExtensions::CheckBounds(const Object& go) {
    const SpriteRenderer* renderer = go.GetComponent<SpriteRenderer>();
    return renderer && PictureBox(*renderer).Intersects(bounds());
}

void CameraExtensions::OnCreated() {
    camera = Camera::main();
    // Fills the box right away, so it can be read before the first late frame.
    OnLateFrame();
}

void CameraExtensions::OnLateFrame() {
    // Looks again while no camera is held; without one the last box stays in place.
    if (!camera) camera = Camera::main();
    if (camera) AppScoped<CameraBox>::Get().bounds = OrthographicBounds(*camera);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::CameraExtensions, "CameraExtensions")
