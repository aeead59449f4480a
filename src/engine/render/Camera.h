#pragma once
// An orthographic camera: it shows `orthographicSize` world units above and below its position,
// and as much sideways as the window's shape gives. The main camera (the first enabled one, or
// the one tagged "MainCamera") maps the world to window pixels for drawing and for input.

#include "engine/core/Component.h"
#include "engine/render/Colour.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tartlet {

class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float size) { orthographicSize_ = size > 0.001f ? size : 0.001f; }
    Colour background() const { return background_; }

    /// World to window pixels (y down) for a window of `pixels` size.
    glm::mat4 WorldToPixels(glm::vec2 pixels) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    /// A window point to the world, on the plane z = `planeZ`.
    glm::vec3 ScreenToWorld(glm::vec2 pixel, float planeZ = 0) const;
    /// Pixels per world unit at the current window size.
    float PixelsPerUnit() const;
    /// The world rectangle in view: min and max corners.
    void ViewBounds(glm::vec2& min, glm::vec2& max) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float orthographicSize_ = 9.6f;
    Colour background_ = Colour::Rgb(0x2b2233);
};

}  // namespace tartlet
