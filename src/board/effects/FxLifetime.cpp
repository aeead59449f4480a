/*
 * Runs one timed routine per enabling that scales the object, fades its sprites if asked, and
 * finally returns it to the pool.
 */
#include "board/effects/FxLifetime.h"

#include "core/pool/Spawner.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Fx {

void FxLifetime::Describe(tartlet::Schema<FxLifetime>& schema) {
    schema.Field("seconds", &FxLifetime::seconds);
    schema.Field("fromScale", &FxLifetime::fromScale);
    schema.Field("toScale", &FxLifetime::toScale);
    schema.Field("fade", &FxLifetime::fade);
    schema.Field("remove", &FxLifetime::remove);
}

void FxLifetime::OnEnabled() {
    StartRoutine(Live());
}

tartlet::Routine FxLifetime::Live() {
    // Starting alphas are remembered so that fading scales each sprite's own value and can be
    // undone. The list stays empty without fade, and both sprite loops then do nothing.
    std::vector<std::pair<tartlet::SpriteRenderer*, std::uint8_t>> sprites;
    if (fade) {
        for (auto* sprite : object().GetComponentsInChildren<tartlet::SpriteRenderer>(true)) {
            sprites.emplace_back(sprite, sprite->colour().a);
        }
    }
    // With zero seconds the loop is skipped and the object is removed at once.
    for (float time = 0; time < seconds; time += engine().time().deltaTime) {
        const float t = seconds > 0 ? std::clamp(time / seconds, 0.0f, 1.0f) : 1.0f;
        object().localScale(glm::vec3(fromScale + (toScale - fromScale) * t));
        for (auto& [sprite, alpha] : sprites) {
            tartlet::Colour colour = sprite->colour();
            // A sprite that began at alpha 200 is at 150 when a quarter of the time has passed.
            colour.a = static_cast<std::uint8_t>(static_cast<float>(alpha) * (1 - t));
            sprite->colour(colour);
        }
        co_await tartlet::NextFrame();
    }
    for (auto& [sprite, alpha] : sprites) {
        tartlet::Colour colour = sprite->colour();
        colour.a = alpha;  // a pooled copy comes back whole
        sprite->colour(colour);
    }
    // Comes last, after the alphas are restored, because the object then belongs to the pool.
    if (remove) Spawner::Destroy(&object());
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::FxLifetime, "FxLifetime")
