#pragma once
// Holiday themes. FeastController holds the current feast (it lives on the app-wide root, so the
// map and the level share it); one activator per feast switches it on inside its UTC window and
// off after it; FeastView components follow it, showing and hiding objects and swapping sprites.
// The board's goal icons ask GoalSprite: during Halloween the brick goal is a pumpkin. Nothing of
// it is saved: each start begins with no feast and the activators set it within a frame.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprites.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Image;
class Object;
class SpriteRenderer;

enum class FeastType { None = 0, Helloween = 1, BlackFriday = 2 };

class FeastController : public Component {
public:
    static void Describe(Schema<FeastController>& schema);
    static inline Ref<FeastController> inst;

    FeastType Current() const { return _current; }
    /// Raises OnFeastChanged when the value changes.
    void Current(FeastType value);
    void TestHelloween() { Current(FeastType::Helloween); }
    void TestNone() { Current(FeastType::None); }
    /// The sprite name the board shows for a goal: the pumpkin for bricks during Halloween.
    static std::string_view GoalSprite(std::string_view name);

    Event<FeastType> OnFeastChanged;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    FeastType _current = FeastType::None;
};

/// Switches its feast on while the clock is strictly inside [StartTime, EndTime] (Unix seconds, UTC).
class FeastActivator : public Component {
public:
    static void Describe(Schema<FeastActivator>& schema);

    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

protected:
    explicit FeastActivator(FeastType feast) : feast_(feast) {}
    void OnStarted() override { _c = FeastController::inst; }
    void OnFrame() override;

private:
    FeastType feast_;
    Ref<FeastController> _c;
};

class HalloweenActivator : public FeastActivator {
public:
    HalloweenActivator() : FeastActivator(FeastType::Helloween) {}
    static void Describe(Schema<HalloweenActivator>& schema) { schema.template Base<FeastActivator>(); }
};

class BlackFridayActivator : public FeastActivator {
public:
    BlackFridayActivator() : FeastActivator(FeastType::BlackFriday) {}
    static void Describe(Schema<BlackFridayActivator>& schema) { schema.template Base<FeastActivator>(); }
};

class FeastView : public Component {
public:
    static void Describe(Schema<FeastView>& schema);
    void FeastEnabled();
    void FeastDisabled();

    FeastType Event = FeastType::Helloween;
    std::vector<Ref<Object>> EnableObjects, DisableObjects;
    std::vector<Ref<Image>> Targets;
    std::vector<Ref<SpriteRenderer>> SpriteRenderTargets;
    std::vector<SpriteRef> FeastIcons, FeastSpriteRenderIcons;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFeastChanged(FeastType feast);
    std::vector<SpriteRef> _originalIcons, _originalSpriteRenderIcons;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::FeastType, "None", "Helloween", "BlackFriday");
