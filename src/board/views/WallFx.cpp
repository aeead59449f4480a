/*
 * Remembers where each debris body stands at creation and, on each enable, resets the body and
 * throws it again. OnCreated fills wallPos and OnEnabled reads it by the same index, so both must
 * list the walls in the same order. A body left unset is skipped and its slot stays unused.
 */
#include "board/views/WallFx.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/physics/Body2D.h"

namespace {

constexpr int kTorqueMin = -20;  // whole numbers in [-20, 20)
constexpr int kTorqueMax = 20;
constexpr int kLiftMin = 3;  // an upward impulse of 3 or 4
constexpr int kLiftMax = 5;

}  // namespace

void WallFx::Describe(tartlet::Schema<WallFx>& schema) {
    schema.Field("wall1", &WallFx::wall1);
    schema.Field("wall2", &WallFx::wall2);
    schema.Field("wall3", &WallFx::wall3);
    schema.Field("wall4", &WallFx::wall4);
}
TARTLET_COMPONENT(WallFx)

void WallFx::OnCreated() {
    const std::array<tartlet::Body2D*, 4> walls{wall1.get(), wall2.get(), wall3.get(), wall4.get()};
    for (std::size_t k = 0; k < walls.size(); ++k) {
        if (walls[k]) wallPos[k] = walls[k]->object().position();
    }
}

void WallFx::OnEnabled() {
    const std::array<tartlet::Body2D*, 4> walls{wall1.get(), wall2.get(), wall3.get(), wall4.get()};
    tartlet::Random& random = engine().random();
    for (std::size_t k = 0; k < walls.size(); ++k) {
        tartlet::Body2D* wall = walls[k];
        if (!wall) continue;
        wall->object().position(wallPos[k]);
        // Impulses add to the motion a body already has, so what is left of the last throw is
        // cleared before the new one.
        wall->velocity(glm::vec3(0));
        wall->angularVelocity(0);
        wall->AddTorque(static_cast<float>(random.Range(kTorqueMin, kTorqueMax)), tartlet::ForceMode::Impulse);
        wall->AddForce({random.Range(-1.0f, 1.0f), static_cast<float>(random.Range(kLiftMin, kLiftMax)), 0},
                       tartlet::ForceMode::Impulse);
    }
}
