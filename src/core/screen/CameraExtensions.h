#pragma once
// The main camera's visible box, refreshed late in every frame, and a test of whether an
// object's picture lies in it (the map's building scheduler asks it). Boxes that touch count as
// meeting. Also the screen's size and ratio (height / width) as the fitting components read them.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tartlet {

class Camera;

struct Bounds3 {
    glm::vec3 center{0};
    glm::vec3 size{0};
    bool Intersects(const Bounds3& other) const;
};

class CameraExtensions : public Component {
public:
    static void Describe(Schema<CameraExtensions>&) {}

    static constexpr float kDepth = 100;

    /// True when the object has a sprite renderer whose box meets `bounds`.
    static bool CheckBounds(const Object& go);
    static Bounds3 OrthographicBounds(const Camera& camera);
    static const Bounds3& bounds();

    /// The screen in pixels (the window's drawable size; the design size without a window).
    static glm::vec2 ScreenSize();
    static float ScreenRatio();

    Ref<Camera> camera;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
};

}  // namespace tartlet
