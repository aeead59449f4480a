#include "pet/games/BallGameController.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace tartlet {

glm::vec3 BallGameController::DirectionOfLaunchForArc(glm::vec3 targetPos, glm::vec3 launcherPos, float startSpeed,
                                                      bool mounted) {
    const glm::vec3 d = targetPos - launcherPos;
    const glm::vec3 flat{d.x, 0, d.z};
    const float x = glm::length(flat);  // horizontal distance
    const float y = d.y;                // height difference
    // No heading to raise: the arc degenerates to a vertical line.
    if (!(x > 0)) return {0, y < 0 ? -1.0f : 1.0f, 0};
    const float g = kGravity;
    const float v2 = startSpeed * startSpeed;
    const float r = v2 * v2 - g * (g * x * x + 2 * y * v2);
    float angle = kOutOfReachDegrees * std::numbers::pi_v<float> / 180.0f;
    if (r > 0) {
        const float s = std::sqrt(r);
        angle = std::atan((mounted ? v2 + s : v2 - s) / (g * x));
    }
    const glm::vec3 heading = flat / x;
    return heading * std::cos(angle) + glm::vec3(0, std::sin(angle), 0);
}

}  // namespace tartlet
