#pragma once
// The debris of a broken wall: up to four physics bodies that, each time the pooled effect object
// is enabled, go back to where they were made and are thrown up with a random spin.

#include "engine/core/Component.h"

#include <array>

#include <glm/vec3.hpp>

namespace tartlet {
class Body2D;
}

class WallFx : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<WallFx>& schema);

    tartlet::Ref<tartlet::Body2D> wall1, wall2, wall3, wall4;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    std::array<glm::vec3, 4> wallPos{};
};
