#pragma once
// The ball game's aim: the direction to launch a ball at speed v so that its arc under gravity
// reaches a target, the high or the low of the two arcs; out of reach it is thrown at 45 degrees.
// The game steers its ball by this every frame, so the throw homes in on the pet.
// TODO: the game itself (the throw, the catch zone, the return points, the counter) is still to
// come; only its aim is here.

#include <glm/vec3.hpp>

namespace tartlet {

class BallGameController {
public:
    static constexpr float kGravity = 9.81f;  // units per second squared
    static constexpr float kOutOfReachDegrees = 45;

    /// A unit vector: the horizontal heading to the target raised by the launch angle. With the
    /// target straight above or below (no horizontal distance) it points straight at it; with
    /// the target where the launcher is, straight up.
    static glm::vec3 DirectionOfLaunchForArc(glm::vec3 targetPos, glm::vec3 launcherPos, float startSpeed,
                                             bool mounted);
};

}  // namespace tartlet
