/*
 * Copies a coin, works out where its flight starts on this layer and passes the copy, the icon and
 * the start object to FxManager, which flies it.
 */
#include "board/effects/FlyMoney.h"

#include "board/effects/FxManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

void FlyMoney::Describe(tartlet::Schema<FlyMoney>& schema) {
    schema.Field("icon", &FlyMoney::icon);
    schema.Field("moneyTemplate", &FlyMoney::moneyTemplate);
    schema.Field("cam", &FlyMoney::cam);
    schema.Operation("CreateMoney", &FlyMoney::CreateMoney);
}
TARTLET_COMPONENT(FlyMoney)

FlyMoney* FlyMoney::inst(tartlet::Engine& engine) {
    // The search runs only while the cached reference is empty.
    if (!inst_) inst_ = engine.FindObjectOfType<FlyMoney>();
    return inst_.get();
}

void FlyMoney::OnDestroyed() {
    // Another FlyMoney going away must not clear the cached one.
    if (inst_.get() == this) inst_ = nullptr;
}

void FlyMoney::CreateMoney(tartlet::Ref<tartlet::Object> start) {
    if (!start || !icon || !moneyTemplate) return;
    tartlet::Object* coin = engine().Clone(*moneyTemplate, &object());
    if (!coin) return;
    coin->position(icon->object().position());
    // The start is seen where the main camera shows it, and put there on this layer's plane.
    const tartlet::Camera* main = tartlet::Camera::main();
    const tartlet::Camera* layer = cam ? cam.get() : main;
    if (main && layer) {
        // The parent's depth is used when there is one.
        const float plane = object().parent() ? object().parent()->position().z : object().position().z;
        // This moves the caller's start object itself, not a copy of its position.
        start->position(layer->ScreenToWorld(main->WorldToScreen(start->position()), plane));
    }
    Fx::FxManager::MoneyFlyTo(*coin, icon->object(), *start);
}
