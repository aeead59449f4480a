/*
 * Builds a short effect queue on a pooled copy: optional growth, a move along the spline, then the
 * return to the pool. The caller gets the copy at once and nothing here reports the landing.
 */
#include "match3/end/BonusFlight.h"

#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/fx/Transitions.h"
#include "core/pool/Assets.h"
#include "core/pool/Spawner.h"
#include "engine/core/Object.h"

#include <memory>

namespace Match3 {
namespace {

constexpr float kStartScale = 0.2f;
// The bend of a flight's curve, as a share of its length.
constexpr float kBend = 0.3f;

}  // namespace

tartlet::Object* BonusFlight::Fly(std::string_view templateName, const std::vector<glm::vec3>& path, float seconds,
                                  bool grow) {
    Spawner* pool = Spawner::inst();
    // Everything is checked before a copy is taken, so a refused flight leaves nothing to give
    // back. A path needs a start and an end.
    if (!pool || !pool->assets || !pool->assets->GetTemplate(templateName) || path.size() < 2) return nullptr;
    tartlet::Object* copy = Spawner::Instantiate(templateName);
    if (!copy) return nullptr;
    copy->position(path.front());
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*copy);
    if (grow) {
        auto scale = std::make_shared<Fx::FxScale>(copy, seconds);
        scale->from = glm::vec3(kStartScale);
        scale->to = glm::vec3(1);
        // Growth and move last the same seconds; isNext lets the move run alongside, so full size
        // is reached on landing.
        scale->isNext = true;
        runner.AddEffect(scale);
    }
    auto move = std::make_shared<Fx::FxMoveSpline>(copy, seconds);
    move->points = path;
    move->perpTwo = kBend;
    move->transitionFunction = Fx::Transitions::easeOut;
    runner.AddEffect(move);
    // Queued last with no duration, it releases the copy when the move ends; callers must not use
    // the pointer after that.
    runner.AddEffect(std::make_shared<Fx::FxDestroySpawner>(copy, 0.0f));
    // A first update with no time passed puts the copy into its starting state now, not at the
    // runner's next update.
    runner.UpdateEffects(0);
    return copy;
}

}  // namespace Match3
