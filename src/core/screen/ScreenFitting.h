#pragma once
// Small components that fit the portrait layout (1080 x 1920) to other screens. FixScale zooms
// its camera by the screen ratio (height / width) every frame; SetScreenSize scales its object
// up for very tall screens once; iPhoneXFix moves its rectangle once on the one 1125 x 2436
// screen; CanvasScreenAutoFix computes the canvas factor for the design resolution (nothing
// applies it yet); ToggleOrientations watches portrait and landscape.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tartlet {

class Camera;

class FixScale : public Component {
public:
    static void Describe(Schema<FixScale>& schema);

    /// The orthographic size for a screen ratio, from the camera's own size.
    static float SizeFor(float size, float ratio);

    float Size = 5.7f;
    Ref<Camera> _camera;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

class SetScreenSize : public Component {
public:
    static void Describe(Schema<SetScreenSize>&) {}

protected:
    void OnCreated() override;
};

class iPhoneXFix : public Component {
public:
    static void Describe(Schema<iPhoneXFix>&) {}

    bool isExuc = false;

protected:
    void OnFrame() override;
};

class CanvasScreenAutoFix : public Component {
public:
    static void Describe(Schema<CanvasScreenAutoFix>&) {}

    static constexpr float DEPEND_W = 1080;
    static constexpr float DEPEND_H = 1920;

    /// The canvas factor for a screen: 1 at the design size, else the smaller of the two ratios.
    static float FactorFor(float width, float height);

    float scaleRatio = 1;

private:
    // Kept for when the canvas scaler takes a factor; its frame hook does nothing, as designed.
    void ResizeCanvas();
};

class ToggleOrientations : public Component {
public:
    enum class ScreenOrientation { Portrait, LandscapeLeft };

    static void Describe(Schema<ToggleOrientations>&) {}

    static ScreenOrientation GetScreenOrientation();
    static ScreenOrientation curScreenOrientation();
    static Event<ScreenOrientation>& OnChangeOrientation();

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace tartlet
