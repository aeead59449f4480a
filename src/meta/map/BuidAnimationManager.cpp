#include "meta/map/BuidAnimationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
#include "online/GameServer.h"

#include <algorithm>

namespace tartlet {

void LoadAssets::Describe(Schema<LoadAssets>& schema) {
    schema.Field("animationTemplate", &LoadAssets::animationTemplate);
    schema.Field("animationSeconds", &LoadAssets::animationSeconds);
    schema.Field("halfExtent", &LoadAssets::halfExtent);
}

void LoadAssets::OnEnabled() {
    if (BuidAnimationManager* manager = BuidAnimationManager::instance.get()) manager->buildList.push_back(this);
}

void LoadAssets::OnDisabled() {
    if (BuidAnimationManager* manager = BuidAnimationManager::instance.get()) {
        std::erase_if(manager->buildList, [this](const Ref<LoadAssets>& entry) { return entry.get() == this; });
    }
}

bool LoadAssets::Online() {
    return GameServer::inst && GameServer::inst->isConnected;
}

bool LoadAssets::InView() const {
    Camera* camera = Camera::main();
    if (!camera) return false;
    glm::vec2 min, max;
    camera->ViewBounds(min, max);
    glm::vec3 at = object().position();
    return at.x + halfExtent >= min.x && at.x - halfExtent <= max.x && at.y + halfExtent >= min.y &&
           at.y - halfExtent <= max.y;
}

Routine LoadAssets::StartAnimation() {
    if (!Online() || animationTemplate.empty()) co_return;
    Object* shown = engine().Instantiate(animationTemplate, &object());
    if (!shown) co_return;
    ++played;
    co_await Seconds(animationSeconds);
    engine().Destroy(shown);
}

void BuidAnimationManager::Describe(Schema<BuidAnimationManager>&) {}

Routine BuidAnimationManager::Run() {
    while (true) {
        while (buildList.empty()) co_await Seconds(kPoll);
        std::vector<LoadAssets*> visible;
        for (const Ref<LoadAssets>& building : buildList) {
            if (building && building->InView()) visible.push_back(building.get());
        }
        if (!visible.empty()) {
            LoadAssets* chosen = visible[engine().random().Range(0, static_cast<int>(visible.size()))];
            co_await chosen->StartAnimation();
        }
        // Also after an animation: offline it ends at once, and the loop must not spin.
        co_await Seconds(kPoll);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::LoadAssets, "LoadAssets")
TARTLET_COMPONENT_NAMED(tartlet::BuidAnimationManager, "BuidAnimationManager")
