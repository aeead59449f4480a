/*
 * Adapts cameras, objects and rectangles to the screen, with CameraExtensions as the one source of
 * its size and ratio. The camera zoom and the orientation check run every frame and so follow a
 * window that changes, while the object scale is chosen once at creation. The current orientation
 * and its change event are shared by all watchers through static accessors, so listeners need no
 * component instance.
 */
#include "core/screen/ScreenFitting.h"

#include "core/AppScoped.h"
#include "core/screen/CameraExtensions.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tartlet {
namespace {

constexpr float kTallScale = 122;
constexpr float kNormalScale = 100;
constexpr glm::vec2 kNotchScreen{1125, 2436};
constexpr glm::vec3 kNotchShift{0, -68, 0};

struct Orientation {
    ToggleOrientations::ScreenOrientation current = ToggleOrientations::ScreenOrientation::Portrait;
    Event<ToggleOrientations::ScreenOrientation> changed;
};

Orientation& Watched() {
    return AppScoped<Orientation>::Get();
}

}  // namespace

// ---- FixScale

void FixScale::Describe(Schema<FixScale>& schema) {
    schema.Field("Size", &FixScale::Size);
}

float FixScale::SizeFor(float size, float ratio) {
    // Thresholds run from tallest down and the first match wins. A 1125 x 2436 screen has a ratio
    // of about 2.165, so a size of 5.7 becomes about 6.92.
    if (ratio > 2.12f) return size / 0.8231718f;
    if (ratio > 2.06f) return size / 0.8420198f;
    if (ratio > 2.0f) return size / 0.8795611f;
    // Ratios above 2 have returned already, so this catches 2 itself, such as 1080 x 2160;
    // anything lower keeps its size.
    if (std::abs(ratio - 2.0f) <= std::numeric_limits<float>::epsilon()) return size / 0.8891153f;
    return size;
}

void FixScale::OnStarted() {
    _camera = object().GetComponent<Camera>();
    // The camera's own size replaces the field's value and becomes the base for every later frame.
    if (_camera) Size = _camera->orthographicSize();
}

void FixScale::OnFrame() {
    // Computed from the stored base, not from the camera's current size; otherwise the zoom would
    // grow with each frame.
    if (_camera) _camera->orthographicSize(SizeFor(Size, CameraExtensions::ScreenRatio()));
}

// ---- SetScreenSize and iPhoneXFix

void SetScreenSize::OnCreated() {
    // Strictly above 2, so a 1080 x 2160 screen still gets the normal scale.
    const float scale = CameraExtensions::ScreenRatio() > 2.0f ? kTallScale : kNormalScale;
    object().localScale(glm::vec3(scale));
}

void iPhoneXFix::OnFrame() {
    // Both sides must match exactly. Until they do, the check repeats each frame; after the shift
    // the flag stops it, or the object would move 68 further every frame.
    if (isExuc || CameraExtensions::ScreenSize() != kNotchScreen) return;
    isExuc = true;
    if (Rect* rect = object().GetComponent<Rect>()) {
        rect->anchoredPosition(rect->anchoredPosition() + glm::vec2(kNotchShift));
    } else {
        object().localPosition(object().localPosition() + kNotchShift);
    }
}

// ---- CanvasScreenAutoFix

float CanvasScreenAutoFix::FactorFor(float width, float height) {
    if (width == DEPEND_W && height == DEPEND_H) return 1;
    // The smaller ratio keeps the whole design area on screen: 1080 x 2400 gives min(1, 1.25) = 1.
    return std::min(width / DEPEND_W, height / DEPEND_H);
}

void CanvasScreenAutoFix::ResizeCanvas() {
    const glm::vec2 screen = CameraExtensions::ScreenSize();
    scaleRatio = FactorFor(screen.x, screen.y);
}

// ---- ToggleOrientations

ToggleOrientations::ScreenOrientation ToggleOrientations::GetScreenOrientation() {
    const glm::vec2 screen = CameraExtensions::ScreenSize();
    // A square screen counts as portrait.
    return screen.y < screen.x ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ToggleOrientations::ScreenOrientation ToggleOrientations::curScreenOrientation() {
    return Watched().current;
}

Event<ToggleOrientations::ScreenOrientation>& ToggleOrientations::OnChangeOrientation() {
    return Watched().changed;
}

void ToggleOrientations::OnCreated() {
    // Sets the starting value without raising the event, so listeners hear only of later changes.
    Watched().current = GetScreenOrientation();
}

void ToggleOrientations::OnFrame() {
    const ScreenOrientation now = GetScreenOrientation();
    if (now == Watched().current) return;
    // Stored before the event is raised, so a handler that asks for the current orientation gets
    // the new one, and a second watcher in the same frame finds no change to report.
    Watched().current = now;
    Log::Info("Toggle Screen Orientation : {}", now == ScreenOrientation::Portrait ? "Portrait" : "LandscapeLeft");
    Watched().changed.Raise(now);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::FixScale, "FixScale")
TARTLET_COMPONENT_NAMED(tartlet::SetScreenSize, "SetScreenSize")
TARTLET_COMPONENT_NAMED(tartlet::iPhoneXFix, "iPhoneXFix")
TARTLET_COMPONENT_NAMED(tartlet::CanvasScreenAutoFix, "CanvasScreenAutoFix")
TARTLET_COMPONENT_NAMED(tartlet::ToggleOrientations, "ToggleOrientations")
