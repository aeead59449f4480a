/*
 * Moves the content's rectangle inside the viewport by writing its anchored position. The pointer
 * calls place the content directly, while OnLateFrame glides it, springs it back, measures its
 * speed during a drag and reports moves. Limits come from Bounds, which brings both rectangles
 * into the viewport's units, and from Offset, which gives the way back inside. Position changes
 * end in MoveContentTo, so an axis that is off stays put whatever was computed for it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

/// Below this speed (canvas units a second) gliding stops.
constexpr float kStopSpeed = 1;
/// Springing back this close to the edge (canvas units, well below a pixel), the content snaps to it.
constexpr float kSnapDistance = 0.05f;
/// How hard pulling past an edge gets: the further, the less the content follows.
constexpr float kRubberStiffness = 0.55f;

// Turns a pull past an edge into the distance the content shows, with the sign of the pull. The
// result nears `viewSize` but never reaches it: a pull of 100 on a view of 400 gives `pulled`
// 0.1375 and a result of about 48.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float pulled = std::fabs(overStretching) * kRubberStiffness / viewSize;
    return (1 - 1 / (pulled + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target`, as smooth camera follows use.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // A time of zero would make `omega` infinite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial approximates exp(x), so `decay` stays between 0 and 1 and a long frame can't
    // make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    float output = target + (change + pull) * decay;
    if ((target - current > 0) == (output > target)) {  // overshot: stop there
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content_).Required();
    schema.Field("viewport", &ScrollView::viewport_);
    schema.Field("horizontal", &ScrollView::horizontal_);
    schema.Field("vertical", &ScrollView::vertical_);
    schema.Field("movementType", &ScrollView::movementType_);
    schema.Field("elasticity", &ScrollView::elasticity_);
    schema.Field("inertia", &ScrollView::inertia_);
    schema.Field("decelerationRate", &ScrollView::decelerationRate_);
    schema.Field("scrollSensitivity", &ScrollView::scrollSensitivity_);
    schema.Field("onValueChanged", &ScrollView::onValueChanged);
    schema.Operation("StopMovement", &ScrollView::StopMovement);
    // The name is overloaded, so the cast picks the setter.
    schema.Operation("SetVerticalNormalizedPosition",
                     static_cast<void (ScrollView::*)(float)>(&ScrollView::verticalNormalizedPosition));
}
TARTLET_COMPONENT(ScrollView)

void ScrollView::OnCreated() {
    Rect::Of(object());
}

// Ends the drag and the glide, so neither resumes on enabling. `lastPosition_` is kept: a move
// made meanwhile still counts as a change in the next OnLateFrame.
void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = {0, 0};
}

// Without a viewport in the data, the view is the scroll view's own rectangle.
Rect& ScrollView::viewport() const {
    if (Rect* rect = viewport_.get()) return *rect;
    return Rect::Of(object());
}

glm::vec2 ScrollView::ContentPosition() const {
    Rect* rect = content_.get();
    return rect ? rect->anchoredPosition() : glm::vec2(0);
}

// Callers may compute both axes; the one that is off keeps its present coordinate. An unchanged
// position isn't written back.
void ScrollView::MoveContentTo(glm::vec2 position) {
    Rect* rect = content_.get();
    if (!rect) return;
    glm::vec2 now = rect->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Moves(axis)) now[axis] = position[axis];
    }
    if (now != rect->anchoredPosition()) rect->anchoredPosition(now);
}

void ScrollView::Bounds(Box& content, Box& view) const {
    view = viewport().rect();
    content = {};
    Rect* rect = content_.get();
    if (!rect) return;
    // The content is a child of the viewport: its rectangle moved to where its anchors put it
    // (which the transform follows once the layouts have run).
    const Box own = rect->rect();
    // Using the placed position rather than the transform keeps the limits right before the
    // transform has caught up.
    const glm::vec2 at = rect->PlacedPosition();
    const glm::vec2 scale(rect->object().localScale());
    content = {at + own.min * scale, own.size * scale};
    // Content smaller than the view acts as if it filled it, held at its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // For example, a view 300 high with content 100 high and a pivot y of 1: 200 is missing,
        // `min` drops by 200 and the size becomes 300, so the top edge stays where it was. Callers
        // can then rely on the content being at least as large as the view.
        const float missing = view.size[axis] - content.size[axis];
        if (missing > 0) {
            content.min[axis] -= missing * rect->pivot()[axis];
            content.size[axis] = view.size[axis];
        }
    }
}

// An axis that is inside its limits, or off, gives 0. With the view from 0 to 100 and the content
// from 20 to 220 after the move, a gap of 20 opens at the left and `offset.x` is -20.
glm::vec2 ScrollView::Offset(glm::vec2 delta) const {
    if (movementType_ == MovementType::Unrestricted) return {0, 0};
    Box content, view;
    Bounds(content, view);
    const glm::vec2 min = content.min + delta, max = content.max() + delta;
    glm::vec2 offset(0);
    if (horizontal_) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max().x) {
            offset.x = view.max().x - max.x;
        }
    }
    if (vertical_) {  // the top edge wins: a short list stays at its top
        if (max.y < view.max().y) {
            offset.y = view.max().y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

// The drag starts from rest, so the speed at its end comes from the drag alone.
void ScrollView::OnInitializeDrag(PointerData&) {
    velocity_ = {0, 0};
}

// Remembers where the pointer and the content were, which OnDrag measures from. If the pointer
// can't be brought into the viewport's units, no drag starts and OnDrag ignores the moves that
// follow.
void ScrollView::OnBeginDrag(PointerData& pointer) {
    if (!content_ || !viewport().ScreenToLocal(pointer.position, pointerStart_)) return;
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerData& pointer) {
    glm::vec2 local;
    if (!dragging_ || !viewport().ScreenToLocal(pointer.position, local)) return;
    // Measured from the start of the drag, not from the last move, so the rubber band's shortening
    // doesn't add up and pulling back retraces the same way.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = Offset(position - ContentPosition());
    // Now at the edge at most. Elastic then gives part of the pull back: an offset of -100 on a
    // view of 400 first takes 100 away, then returns about 48. Clamped stays at the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Box content, view;
        Bounds(content, view);
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.size[axis]);
        }
    }
    MoveContentTo(position);
}

// `velocity_` is left as it is: the next OnLateFrame glides on from it.
void ScrollView::OnEndDrag(PointerData&) {
    dragging_ = false;
}

// With both axes on, the wheel moves only the vertical one. Elastic content may go past its edge
// here, and OnLateFrame springs it back.
void ScrollView::OnScroll(PointerData& pointer) {
    if (!content_) return;
    glm::vec2 position = ContentPosition();
    if (vertical_) {
        position.y -= pointer.scroll * scrollSensitivity_;
    } else if (horizontal_) {
        position.x += pointer.scroll * scrollSensitivity_;
    }
    if (movementType_ == MovementType::Clamped) position += Offset(position - ContentPosition());
    MoveContentTo(position);
}

// The order matters: move first, then measure the speed, then report, then remember the position.
// While dragging, the first step is skipped because OnDrag places the content.
void ScrollView::OnLateFrame() {
    if (!content_) return;
    const float deltaTime = engine().time().unscaledDeltaTime;
    const glm::vec2 offset = Offset({0, 0});
    if (!dragging_ && deltaTime > 0 && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!Moves(axis)) {
                velocity_[axis] = 0;
            } else if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // `offset` leads from the present position to the nearest allowed one, so their
                // sum is the edge the spring pulls towards.
                const float edge = position[axis] + offset[axis];
                position[axis] = SmoothDamp(position[axis], edge, speed, elasticity_, deltaTime);
                if (std::fabs(edge - position[axis]) < kSnapDistance) position[axis] = edge;
                velocity_[axis] = std::fabs(speed) < kStopSpeed ? 0.0f : speed;
            } else if (inertia_) {
                // The power makes the fall independent of the frame rate: at 0.135, a speed of
                // 1000 is about 367 after half a second and 135 after a whole one, however many
                // frames that took.
                velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                if (std::fabs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position += Offset(position - ContentPosition());
        MoveContentTo(position);
    }
    const glm::vec2 now = ContentPosition();
    if (dragging_ && inertia_ && deltaTime > 0 && seen_) {
        // The speed follows the drag smoothly, so one uneven frame doesn't decide the flick. At 60
        // frames a second it goes a sixth of the way to the new reading; a frame of 0.1 seconds or
        // longer takes the reading whole.
        const glm::vec2 moved = (now - lastPosition_) / deltaTime;
        velocity_ += (moved - velocity_) * std::min(1.0f, deltaTime * 10);
    }
    // The first frame has nothing to compare with and reports nothing. `now` was read before the
    // call, so a move made by a listener is reported in the next frame.
    if (seen_ && now != lastPosition_) onValueChanged.Invoke(normalizedPosition());
    lastPosition_ = now;
    seen_ = true;
}

glm::vec2 ScrollView::normalizedPosition() {
    Box content, view;
    Bounds(content, view);
    glm::vec2 position(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size[axis] - view.size[axis];
        // The hidden length is the range: content 1000 high in a view of 400 hides 600, and with
        // its bottom 150 below the view's the fraction is 0.25. Content that fits gives 0; content
        // pulled past an edge gives a value outside 0..1.
        position[axis] = hidden > 0.001f ? (view.min[axis] - content.min[axis]) / hidden : 0.0f;
    }
    return position;
}

void ScrollView::normalizedPosition(glm::vec2 value) {
    Box content, view;
    Bounds(content, view);
    glm::vec2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size[axis] - view.size[axis];
        if (hidden <= 0) continue;
        // The reverse of the getter: 0.25 of 600 hidden puts the content's bottom 150 below the
        // view's, and the position shifts by the difference. `value` isn't clamped, and an axis
        // with nothing hidden keeps its position.
        position[axis] += (view.min[axis] - value[axis] * hidden) - content.min[axis];
    }
    velocity_ = {0, 0};
    MoveContentTo(position);
}

// Passes the present horizontal fraction back in, so only the vertical position changes.
void ScrollView::verticalNormalizedPosition(float value) {
    normalizedPosition({normalizedPosition().x, value});
}

}  // namespace tartlet
