#pragma once
// A random wobble of position, rotation and scale around the rest state the object had when it
// started. Each of the three channels runs an endless series of out-and-back legs: a target is
// drawn within the channel's reach, the object goes out along `curve` for the first half of the
// leg and back to rest for the second, and a new target is drawn once the leg is over. Leg lengths
// are 1 / pace, varied by 10 %. The curve should map 0.5 to about 0.5 and 1 to 1, so that each leg
// ends at rest.

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tartlet {

class Shake : public Component {
public:
    static void Describe(Schema<Shake>& schema);

    Curve curve;
    glm::vec2 distance{0};
    float speed = 1, speedRot = 1, speedScale = 1;  // legs per second
    float rotation = 0;                             // reach of the rotation's z component
    float scale = 0;

    glm::vec3 startPos{0}, toPos{0};
    glm::quat startRot{1, 0, 0, 0}, toRot{1, 0, 0, 0};
    glm::vec3 startScale{1}, toScale{1};
    float timeStart = 0, timeStartRot = 0, timeStartScale = 0;
    float targetTime = 1, targetTimeRot = 1, targetTimeScale = 1;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void NewPosition();
    void NewRotation();
    void NewScale();
    float Now() const;
    float Spread(float pace);
    /// The share of the way from rest to target at leg time t, or nothing once the leg is over.
    std::optional<float> Leg(float start, float length) const;
};

}  // namespace tartlet
