/*
 * Plans a path in one fixed step and follows it in the next ones. SetDestination just records the
 * goal; OnFixedStep asks the floor for the corners, then moves the object by velocity and drops
 * corners as they are reached. The caller reads desiredVelocity and remainingDistance to decide on
 * the velocity it writes back.
 */
#include "pet/walking/NavAgent.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "pet/walking/NavFloor.h"

#include <glm/geometric.hpp>

namespace tartlet {

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::speed);
    schema.Field("stoppingDistance", &NavAgent::stoppingDistance);
    schema.Field("updateRotation", &NavAgent::updateRotation);
}

glm::vec2 NavAgent::position() const {
    return glm::vec2(object().localPosition());
}

void NavAgent::Warp(glm::vec2 point) {
    const glm::vec3 at = object().localPosition();
    object().localPosition({point.x, point.y, at.z});
}

void NavAgent::SetDestination(glm::vec2 point) {
    destination_ = point;
    pending_ = true;
}

// Between SetDestination and the next fixed step this still measures the old path, so check
// pathPending first.
float NavAgent::remainingDistance() const {
    if (path_.empty()) return 0;
    float rest = glm::distance(position(), path_.front());
    for (std::size_t i = 1; i < path_.size(); ++i) rest += glm::distance(path_[i - 1], path_[i]);
    return rest;
}

glm::vec2 NavAgent::desiredVelocity() const {
    if (isStopped || pending_ || path_.empty()) return glm::vec2(0);
    const glm::vec2 toward = path_.front() - position();
    const float distance = glm::length(toward);
    // Standing exactly on the corner gives no direction, and dividing by 0 would give NaN.
    return distance > 0 ? toward / distance * speed : glm::vec2(0);
}

void NavAgent::DropPassedCorners() {
    // The goal stays: the remaining distance counts to it until a new destination.
    while (path_.size() > 1 && glm::distance(position(), path_.front()) < kCornerReach) path_.erase(path_.begin());
}

void NavAgent::OnFixedStep() {
    const NavFloor* floor = NavFloor::inst.get();
    if (pending_) {
        pending_ = false;
        // Without a floor the way is a straight line. An empty result from the floor leaves the
        // agent with no path, so it stays put.
        path_ = floor ? floor->FindPath(position(), destination_) : std::vector<glm::vec2>{position(), destination_};
        // The walker stands on the first corner already.
        if (path_.size() > 1) path_.erase(path_.begin());
        return;
    }
    if (isStopped || path_.empty()) return;
    const float step = engine().time().fixedDeltaTime;
    glm::vec2 next = position() + velocity * step;
    // Root motion may overshoot a corner or step off the floor: keep to the way.
    const glm::vec2 corner = path_.front();
    // At 2 units a second and a 0.02 s step the reach is 0.04, so a corner 0.03 away is landed on
    // rather than passed, which would make the walker turn back.
    if (glm::distance(position(), corner) <= glm::length(velocity) * step) next = corner;
    if (floor && !floor->Contains(next)) {
        glm::vec2 snapped;
        // The search radius is the step's own length plus 1 unit.
        if (floor->SamplePosition(next, glm::length(velocity) * step + 1, snapped)) next = snapped;
    }
    Warp(next);
    DropPassedCorners();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::NavAgent, "NavAgent")
