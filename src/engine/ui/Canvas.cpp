/*
 * Fits a canvas to the camera's view, supplies the sorting for what is drawn below it, and finds
 * the outermost canvas. Enabling and disabling it adds it to and removes it from the UiSystem, if
 * there is one. Place sets the rectangle, the transform and scaleFactor_ together, and a nested
 * canvas reads the factor of its root instead of its own.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace tartlet {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortingLayer", &Canvas::sortingLayer_);
    schema.Field("sortingOrder", &Canvas::sortingOrder_);
    schema.Field("match", &Canvas::match_);
    schema.Field("referenceSize", &Canvas::referenceSize_);
}
TARTLET_COMPONENT(Canvas)

void Canvas::OnCreated() {
    Rect::Of(object());
}

void Canvas::OnEnabled() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Add(*this);
}

void Canvas::OnDisabled() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Remove(*this);
}

Rect& Canvas::rect() {
    return Rect::Of(object());
}

bool Canvas::isRoot() const {
    for (Object* at = object().parent(); at; at = at->parent()) {
        if (at->GetComponent<Canvas>()) return false;
    }
    return true;
}

// Walks to the top and keeps the last canvas found, since canvases may nest several deep.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Object* at = object().parent(); at; at = at->parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    return root.scaleFactor_;
}

float Canvas::ScaleFor(glm::vec2 pixels, glm::vec2 reference, float match) {
    if (pixels.x <= 0 || pixels.y <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
    // Blending on a log scale treats halving and doubling alike.
    const float byWidth = std::log2(pixels.x / reference.x);
    const float byHeight = std::log2(pixels.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // A window of 2160 x 1920 against 1080 x 1920 gives logarithms of 1 and 0, so a match of 0.5
    // yields 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

void Canvas::Place(const Camera& camera, glm::vec2 pixels) {
    const float scale = ScaleFor(pixels, referenceSize_, match_);
    const float pixelsPerUnit = pixels.y / (2 * camera.orthographicSize());
    if (scale <= 0 || !(pixelsPerUnit > 0)) return;
    // Stored only after the tests above, so a refused placement keeps the previous factor.
    scaleFactor_ = scale;
    Rect& own = rect();
    own.placedByCanvas(isRoot());
    own.anchorMin({0.5f, 0.5f});
    own.anchorMax({0.5f, 0.5f});
    own.pivot({0.5f, 0.5f});
    own.sizeDelta(pixels / scale);
    // One canvas unit is `scale` pixels, a world unit `pixelsPerUnit` pixels.
    const float worldPerUnit = scale / pixelsPerUnit;
    const glm::vec3 eye = camera.object().position();
    object().localScale({worldPerUnit, worldPerUnit, 1});
    object().localEuler({0, 0, 0});
    // Follows the camera in x and y but keeps the canvas's own depth.
    object().position({eye.x, eye.y, object().position().z});
}

bool Canvas::SortingFor(std::string& layer, int& order) const {
    layer = sortingLayer_;
    order = sortingOrder_;
    return true;
}

}  // namespace tartlet
