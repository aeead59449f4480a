#include "pet/room/RoomStage.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Readers.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace tartlet {

void RoomStage::Describe(Schema<RoomStage>& schema) {
    schema.Field("world", &RoomStage::world).Required();
    schema.Field("hideWhileOpen", &RoomStage::hideWhileOpen);
    schema.Field("hideChildrenOf", &RoomStage::hideChildrenOf);
    schema.Field("keepShown", &RoomStage::keepShown);
}

void RoomStage::OnCreated() {
    // The room's own camera is created after this component: the main camera now is the scene's.
    sceneCamera_ = Camera::main();
    if (sceneCamera_) sceneCamera_->enabled(false);
    for (const std::string& path : hideWhileOpen) Hide(engine().scene().Find(path));
    for (const std::string& path : hideChildrenOf) {
        Object* parent = engine().scene().Find(path);
        if (!parent) continue;
        std::vector<Object*> children;
        for (const auto& child : parent->children()) children.push_back(child.get());
        for (Object* child : children)
            if (std::find(keepShown.begin(), keepShown.end(), child->name()) == keepShown.end()) Hide(child);
    }
}

void RoomStage::Hide(Object* part) {
    if (!part || !part->activeSelf()) return;
    part->SetActive(false);
    hidden_.emplace_back(part);
}

void RoomStage::OnStarted() {
    // Out of the canvas, so the world is measured in world units and seen by the room's camera.
    world->SetParent(nullptr);
}

void RoomStage::OnDestroyed() {
    if (world && world->parent() != &object()) engine().Destroy(world.get());
    if (sceneCamera_) sceneCamera_->enabled(true);
    for (const Ref<Object>& part : hidden_)
        if (part) part->SetActive(true);
    hidden_.clear();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::RoomStage, "RoomStage")
