/*
 * Runs one endless routine that gathers the buildings in view, animates one of them to its end and
 * pauses before it looks again. The list it reads belongs to the running app, not to a scheduler.
 */
#include "meta/map/BuidAnimationManager.h"

#include "core/AppScoped.h"
#include "core/bundles/BundleLoaders.h"
#include "core/screen/CameraExtensions.h"
#include "engine/core/Engine.h"

namespace tartlet {
namespace {

struct Buildings {
    std::vector<Ref<LoadAssets>> list;
};

}  // namespace

std::vector<Ref<LoadAssets>>& BuidAnimationManager::buildList() {
    return AppScoped<Buildings>::Get().list;
}

void BuidAnimationManager::OnCreated() {
    if (!instance) instance = this;
}

Routine BuidAnimationManager::Schedule() {
    while (true) {
        // Gathered afresh in each round, with no wait before the choice, so the raw pointers are
        // used in the same frame they were taken.
        std::vector<LoadAssets*> visible;
        for (const Ref<LoadAssets>& building : buildList()) {
            if (building && CameraExtensions::CheckBounds(building->object())) visible.push_back(building.get());
        }
        if (visible.empty()) {
            // With nothing in view this wait is what keeps the loop from spinning inside one
            // frame.
            co_await Seconds(kIdleWait);
            continue;
        }
        LoadAssets* chosen =
            visible[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(visible.size())))];
        co_await WaitFor{StartRoutineOn(*chosen, chosen->StartAnimation())};
        // Offline the animation ends at once: without this wait the loop would pick again and
        // again inside one frame.
        co_await Seconds(kIdleWait);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::BuidAnimationManager, "BuidAnimationManager")
