#pragma once
// A window onto content larger than itself: a list of rows, a grid of items. The content (a
// child of the viewport, usually grown by a layout and a content size fitter) moves when dragged,
// keeps gliding after a flick with `inertia` (its speed falling by `decelerationRate` each
// second), springs back when pulled past its edges (`Elastic`, taking about `elasticity` seconds)
// or stops at them (`Clamped`), and moves `scrollSensitivity` canvas units a wheel step. Only the
// `horizontal` and `vertical` axes that are on move. Put a RectMask on the viewport to clip.
//
// The position is also a fraction: normalizedPosition (0, 0) shows the bottom-left of the
// content, (1, 1) its top-right; `onValueChanged` hears it whenever the content moves. Motion
// runs on real time in the late frame calls, so lists scroll while the game is paused.

#include "engine/data/Readers.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

namespace tartlet {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollView : public Component,
                   public IInitializeDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag,
                   public IScroll {
public:
    static void Describe(Schema<ScrollView>& schema);

    Callback<glm::vec2> onValueChanged;

    Rect* content() const { return content_.get(); }
    void content(Rect* rect) { content_ = Ref<Rect>(rect); }
    Rect& viewport() const;
    glm::vec2 velocity() const { return velocity_; }
    void velocity(glm::vec2 value) { velocity_ = value; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }

    glm::vec2 normalizedPosition();
    void normalizedPosition(glm::vec2 value);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value);

    void OnInitializeDrag(PointerData& pointer) override;
    void OnBeginDrag(PointerData& pointer) override;
    void OnDrag(PointerData& pointer) override;
    void OnEndDrag(PointerData& pointer) override;
    void OnScroll(PointerData& pointer) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// The content's and the viewport's rectangles in the viewport's units.
    void Bounds(Box& content, Box& view) const;
    /// How far the content must move back to be inside its limits after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    bool Moves(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
    void MoveContentTo(glm::vec2 position);
    glm::vec2 ContentPosition() const;

    Ref<Rect> content_;
    Ref<Rect> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 60;

    glm::vec2 velocity_{0};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 lastPosition_{0};
    bool seen_ = false;  // lastPosition_ holds a position
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::MovementType, "Unrestricted", "Elastic", "Clamped");
