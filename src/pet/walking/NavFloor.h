#pragma once
// The floor a walker may walk on: one polygon with a few obstacles (furniture) cut out of it, in
// the walking plane (x, y of its object's parent space; the walker's own coordinates). Paths
// are shortest paths over a visibility graph: the start, the goal and the corners of the floor
// and of the obstacles, joined where the straight segment stays on the floor. Obstacle corners
// are pushed out by the walker's radius, so a path rounds furniture instead of grazing it.
//
// NavAgent asks for paths and for the nearest floor point; PlayerMovement snaps floor taps with
// SamplePosition. A goal off the floor is replaced by its nearest floor point.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <vector>

namespace tartlet {

class NavFloor : public Component {
public:
    struct Obstacle {
        static void Describe(Schema<Obstacle>& schema);
        std::vector<glm::vec2> points;
    };

    static void Describe(Schema<NavFloor>& schema);
    static inline Ref<NavFloor> inst;

    /// The floor outline, counter-clockwise or not.
    std::vector<glm::vec2> points;
    std::vector<Obstacle> obstacles;
    float agentRadius = 0.2f;  // units kept from the obstacles

    /// Whether a point stands on the floor and outside every obstacle.
    bool Contains(glm::vec2 point) const;
    /// The nearest walkable point within `maxDistance`; false when none is that near.
    bool SamplePosition(glm::vec2 point, float maxDistance, glm::vec2& found) const;
    /// The corners from `from` to `to` (both included); the goal is snapped onto the floor. Empty
    /// when there is no way.
    std::vector<glm::vec2> FindPath(glm::vec2 from, glm::vec2 to) const;
    /// Whether the straight way between two points stays on the floor.
    bool Visible(glm::vec2 a, glm::vec2 b) const;

protected:
    void OnCreated() override { inst = this; }
    void OnDestroyed() override;

private:
    std::vector<glm::vec2> Corners() const;
    glm::vec2 Nearest(glm::vec2 point) const;
};

}  // namespace tartlet
