/*
 * Keeps a shared list of references to the enabled cameras and maps between world and window
 * coordinates. OnEnabled and OnDisabled maintain the list, and main chooses from it. The
 * conversions rest on the WorldToPixels matrix: WorldToScreen applies it, ScreenToWorld inverts
 * it, and ViewBounds asks ScreenToWorld for two opposite corners.
 */
#include "engine/render/Camera.h"

#include "engine/data/Readers.h"
#include "engine/render/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace tartlet {
namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

glm::vec2 OutputSize() {
    if (Engine::hasCurrent()) {
        if (Graphics* graphics = Engine::current().Service<Graphics>()) return graphics->outputSize();
    }
    return {540, 960};
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::orthographicSize_);
    schema.Field("background", &Camera::background_);
}
TARTLET_COMPONENT(Camera)

Camera* Camera::main() {
    auto& cameras = EnabledCameras();
    // Empty references go first, because the loop and the fallback below dereference what is left.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    for (const Ref<Camera>& camera : cameras) {
        if (camera->object().tag() == "MainCamera") return camera.get();
    }
    return cameras.empty() ? nullptr : cameras.front().get();
}

void Camera::OnEnabled() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
}

float Camera::PixelsPerUnit() const {
    return OutputSize().y / (2 * orthographicSize_);
}

glm::mat4 Camera::WorldToPixels(glm::vec2 pixels) const {
    const float ppu = pixels.y / (2 * orthographicSize_);
    const glm::vec3 eye = object().position();
    glm::mat4 matrix(1);
    // A point meets these steps last to first: subtract the eye, scale with y flipped, then move
    // to the window's centre. At 540x960 pixels and size 9.6, ppu is 50, so a point one unit above
    // the eye lands at (270, 430).
    matrix = glm::translate(matrix, glm::vec3(pixels.x / 2, pixels.y / 2, 0));
    matrix = glm::scale(matrix, glm::vec3(ppu, -ppu, 1));
    return glm::translate(matrix, glm::vec3(-eye.x, -eye.y, 0));
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
    glm::vec4 p = WorldToPixels(OutputSize()) * glm::vec4(world, 1);
    return {p.x, p.y};
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 pixel, float planeZ) const {
    glm::vec4 p = glm::inverse(WorldToPixels(OutputSize())) * glm::vec4(pixel, 0, 1);
    return {p.x, p.y, planeZ};
}

void Camera::ViewBounds(glm::vec2& min, glm::vec2& max) const {
    glm::vec2 size = OutputSize();
    // Pixel y runs down, so the bottom-left pixel corner gives the world minimum.
    glm::vec3 a = ScreenToWorld({0, size.y}), b = ScreenToWorld({size.x, 0});
    min = {a.x, a.y};
    max = {b.x, b.y};
}

}  // namespace tartlet
