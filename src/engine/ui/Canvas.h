#pragma once
// The root of a piece of UI. A canvas at the root of the UI places its own object every frame so
// that its rectangle covers the main camera's view in the world plane: the UI lives in the same
// world as the board's sprites, under the same camera, and is drawn by the same traversal. Its
// reference size is 1080 x 1920 canvas units; on a window of another shape it keeps the width,
// the height, or a blend of the two (`match` 0: width, 1: height, blended on a log scale so that
// halving and doubling weigh alike), and the other side grows or shrinks with the window.
//
// A canvas is also a draw scope: everything below it sorts in its sorting layer and order, then
// by hierarchy, so later siblings draw in front. A canvas inside another canvas does not place
// itself; it only changes the sorting for its part (a popup list in front of everything).
// The UiSystem calls Place() for each root canvas after the frame's late calls, before layouts.

#include "engine/render/Drawable.h"

#include <glm/vec2.hpp>

#include <string>

namespace tartlet {

class Camera;
class Rect;

class Canvas : public DrawScope {
public:
    static constexpr glm::vec2 kReferenceSize{1080, 1920};

    static void Describe(Schema<Canvas>& schema);

    /// Window pixels per canvas unit; 0 until the canvas was first placed.
    float scaleFactor() const;
    /// The outermost canvas above or at this one.
    Canvas& rootCanvas();
    bool isRoot() const;

    float match() const { return match_; }
    void match(float value) { match_ = value; }
    const std::string& sortingLayer() const { return sortingLayer_; }
    void sortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }

    /// Fits this (root) canvas to `camera`'s view of a window of `pixels`; a window or camera
    /// of no size leaves it where it was.
    void Place(const Camera& camera, glm::vec2 pixels);
    /// Window pixels per canvas unit on a window of `pixels`; 0 for a window of no size.
    static float ScaleFor(glm::vec2 pixels, glm::vec2 reference, float match);

    bool SortingFor(std::string& layer, int& order) const override;

    Rect& rect();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string sortingLayer_ = "UI";
    int sortingOrder_ = 0;
    float match_ = 0.5f;
    glm::vec2 referenceSize_ = kReferenceSize;
    float scaleFactor_ = 0;
};

}  // namespace tartlet
