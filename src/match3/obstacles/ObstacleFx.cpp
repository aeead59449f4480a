#include "match3/obstacles/ObstacleFx.h"

#include "core/pool/Spawner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <string>

namespace Match3 {
namespace {

bool PoolHas(std::string_view name) {
    Spawner* pool = Spawner::inst();
    return pool && pool->assets && pool->assets->GetTemplate(name);
}

tartlet::Routine GiveBackAfter(tartlet::Ref<tartlet::Object> obj, float seconds) {
    co_await tartlet::Seconds(seconds);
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
    return Spawner::inst()->engine().Instantiate(prefab.name, parent);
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
