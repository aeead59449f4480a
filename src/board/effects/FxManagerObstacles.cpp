/*
 * Builds copies, pictures and a shrink from the object pool's assets, without asking for the
 * enabled director. ColourSprite finds a picture that ShowSprite can put on a copy made by
 * CreateCopy, while ShrinkAway queues its step on the piece's own runner. A missing pool,
 * template, renderer or picture ends in null, an empty sprite or no change.
 */
#include "board/effects/FxManager.h"

#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "core/pool/Assets.h"
#include "core/pool/Spawner.h"
#include "engine/core/Engine.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/Match3Types.h"

#include <memory>
#include <string>

namespace Fx {

tartlet::Object* FxManager::CreateCopy(std::string_view name, tartlet::Object* parent) {
    Spawner* pool = Spawner::inst();
    if (!pool || !pool->assets) return nullptr;
    const TemplateName prefab = pool->assets->GetTemplate(name);
    if (!prefab) return nullptr;
    return pool->engine().Instantiate(prefab.name, parent);
}

tartlet::SpriteRef FxManager::ColourSprite(int colour) {
    const std::string number = std::to_string(colour);
    // Colour 3 tries "t_matchElem3" first, then "board/pieces/piece_3"; a number that is no colour
    // gets an empty sprite, which ShowSprite ignores.
    if (Spawner* pool = Spawner::inst(); pool && pool->assets) {
        if (tartlet::SpriteRef goal = pool->assets->GetSprite("t_matchElem" + number)) return goal;
    }
    return Match3::Match3Constants::IsColor(colour) ? tartlet::SpriteRef::Named("board/pieces/piece_" + number)
                                                    : tartlet::SpriteRef{};
}

void FxManager::ShowSprite(tartlet::Object& object, const tartlet::SpriteRef& sprite, int order) {
    auto* renderer = object.GetComponent<tartlet::SpriteRenderer>();
    if (!renderer || !sprite) return;
    renderer->sprite(sprite);
    renderer->sortingOrder(order);
}

void FxManager::ShrinkAway(tartlet::Object& piece, float seconds) {
    EffectProc& runner = GetEffectProc(piece);
    // Finished first, so the shrink does not wait behind older steps.
    runner.DoneEffects();
    auto shrink = std::make_shared<FxScaleTo>(&piece, seconds);
    shrink->to = glm::vec3(0);
    runner.AddEffect(shrink);
}

}  // namespace Fx
