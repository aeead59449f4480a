#pragma once
// Coins that fly to a coin icon of a UI layer: a copy of the coin template appears at the icon,
// the start object is brought onto the layer's plane (seen from the main camera, then through the
// layer's camera), and the effects director flies the copy from there along its coin path to the
// icon, which bumps. Scene events call CreateMoney with the object the coins come from. The first
// FlyMoney of the scene is found on demand.

#include "engine/core/Component.h"

namespace tartlet {
class Camera;
class Image;
}  // namespace tartlet

class FlyMoney : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FlyMoney>& schema);

    /// The scene's coin flier: the one found first, kept until it goes.
    static FlyMoney* inst(tartlet::Engine& engine);

    void CreateMoney(tartlet::Ref<tartlet::Object> start);

    tartlet::Ref<tartlet::Image> icon;
    /// The coin that is copied for each flight (an inactive object of the scene).
    tartlet::Ref<tartlet::Object> moneyTemplate;
    /// The camera that draws this layer; the main camera when unset.
    tartlet::Ref<tartlet::Camera> cam;

protected:
    void OnDestroyed() override;

private:
    static inline tartlet::Ref<FlyMoney> inst_;
};
