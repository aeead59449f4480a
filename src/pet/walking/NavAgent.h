#pragma once
// The walker's navigation agent on the floor (NavFloor::inst): it finds a path to its
// destination in its first fixed step after the destination was set (`pathPending` until then),
// tells which way and how fast the walker would like to go (`desiredVelocity`, toward the next
// corner at `speed`), and moves its object by `velocity`, which the walker's root motion sets,
// along the path and never off the floor. Position is the object's local x and y: the floor's
// plane. `remainingDistance` is the rest of the path from where the object stands; it stays live
// while the agent is stopped and is 0 without a path.
//
// PlayerMovement sets destinations, stops and releases the agent and gives it its velocity. Put
// the agent before PlayerMovement on the object, so a new path is ready for the same step.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <vector>

namespace tartlet {

class NavAgent : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    static constexpr float kCornerReach = 0.05f;  // units from a corner at which it counts as passed

    void SetDestination(glm::vec2 point);
    glm::vec2 destination() const { return destination_; }
    /// Stops moving; the path and the remaining distance stay.
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }
    glm::vec2 position() const;
    void Warp(glm::vec2 point);

    bool hasPath() const { return !path_.empty(); }
    bool pathPending() const { return pending_; }
    float remainingDistance() const;
    glm::vec2 desiredVelocity() const;
    const std::vector<glm::vec2>& path() const { return path_; }

    float speed = 2;  // units a second the agent would like to go
    float stoppingDistance = 0.15f;
    bool isStopped = false;
    bool updateRotation = true;  // the walker turns itself: PlayerMovement switches this off
    glm::vec2 velocity{0};       // units a second; set from the walker's root motion

protected:
    void OnFixedStep() override;

private:
    void DropPassedCorners();

    glm::vec2 destination_{0};
    std::vector<glm::vec2> path_;  // the corners still ahead; the last is the goal
    bool pending_ = false;
};

}  // namespace tartlet
