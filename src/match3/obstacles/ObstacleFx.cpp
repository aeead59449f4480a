/*
 * Finds effect templates and sprites by name in the pool and plays them on board objects. A name
 * the pool lacks gives null or an empty sprite, which the callers here pass over quietly. A
 * layer's effect is taken by TakeNamed, placed, and handed back by a timed routine on the host
 * component.
 */
#include "match3/obstacles/ObstacleFx.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "core/pool/Spawner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/world/SpriteRenderer.h"

#include <memory>
#include <string>

namespace Match3 {
namespace {

// Asked before every copy, and false also when there is no pool or it has no assets, so the
// callers need no checks of their own.
bool PoolHas(std::string_view name) {
    Spawner* pool = Spawner::inst();
    return pool && pool->assets && pool->assets->GetTemplate(name);
}

tartlet::Routine GiveBackAfter(tartlet::Ref<tartlet::Object> obj, float seconds) {
    co_await tartlet::Seconds(seconds);
    // The copy may have gone during the wait, hence the test of the reference.
    if (obj) Spawner::Destroy(obj.get());
}

}  // namespace

tartlet::Object* ObstacleFx::TakeNamed(std::string_view name, tartlet::Object* parent) {
    if (!PoolHas(name)) return nullptr;
    return Spawner::Instantiate(name, parent);
}

tartlet::Object* ObstacleFx::MakeNamed(std::string_view name, tartlet::Object* parent) {
    if (!PoolHas(name)) return nullptr;
    const TemplateName prefab = Spawner::inst()->assets->GetTemplate(name);
    // Goes to the engine directly, past Spawner::Instantiate, so the copy is a new one.
    return Spawner::inst()->engine().Instantiate(prefab.name, parent);
}

// Colour 3 tries "t_matchElem3" in the pool, then "board/pieces/piece_3". A type that is no colour
// and has no pool sprite gives an empty reference, which ShowSprite ignores.
tartlet::SpriteRef ObstacleFx::ColourSprite(int colour) {
    const std::string number = std::to_string(colour);
    if (Spawner* pool = Spawner::inst(); pool && pool->assets) {
        if (tartlet::SpriteRef goal = pool->assets->GetSprite("t_matchElem" + number)) return goal;
    }
    return Match3Constants::IsColor(colour) ? tartlet::SpriteRef::Named("board/pieces/piece_" + number)
                                            : tartlet::SpriteRef{};
}

void ObstacleFx::ShowSprite(tartlet::Object& obj, const tartlet::SpriteRef& sprite, int order) {
    auto* renderer = obj.GetComponent<tartlet::SpriteRenderer>();
    if (!renderer || !sprite) return;
    renderer->sprite(sprite);
    renderer->sortingOrder(order);
}

Fx::EffectProc& ObstacleFx::Runner(tartlet::Object& obj) {
    Fx::EffectProc* runner = obj.GetComponent<Fx::EffectProc>();
    return runner ? *runner : *obj.AddComponent<Fx::EffectProc>();
}

void ObstacleFx::ShrinkAway(tartlet::Object& piece, float seconds) {
    Fx::EffectProc& runner = Runner(piece);
    // Older effects are ended first, so that none of them works against the shrinking.
    runner.DoneEffects();
    auto shrink = std::make_shared<Fx::FxScaleTo>(&piece, seconds);
    shrink->to = glm::vec3(0);
    runner.AddEffect(shrink);
}

void ObstacleFx::DestroyTile(tartlet::Component& host, CellFlag layer, glm::vec3 position, glm::vec3 scale) {
    tartlet::Object* fx = TakeNamed(std::string(CellFlagName(layer)) + "Fx");
    if (!fx) return;
    fx->position(position);
    fx->localScale(scale);
    host.StartRoutine(GiveBackAfter(fx, kTileFxSeconds));
}

void ObstacleFx::DestroyTile(tartlet::Component& host, const tartlet::Object& tile, CellFlag layer) {
    DestroyTile(host, layer, tile.position(), tile.localScale());
}

}  // namespace Match3
