#pragma once
// The tappable pickups of the map. A gift turns tappable once its appear clip ends
// (OnShowComplete); a tap plays "hide", reveals its target (which pops in) and tells the tutorial;
// the end of "hide" (OnHideComplete) removes the gift with its parent. A coin goes away on a tap
// or by itself after 5 s, and counts as collected whenever it goes, also with the scene.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace tartlet {

class Collider2D;

class MapGift : public Component, public IPointerClick {
public:
    static void Describe(Schema<MapGift>& schema);

    void OnShowComplete();
    void OnHideComplete();
    /// The tap: released over the gift that it was pressed on.
    void OnTapped();
    void OnPointerClick(PointerData&) override { OnTapped(); }
    bool opened() const { return opened_; }

    /// Revealed when the gift opens; optional.
    Ref<Object> target;
    Ref<Collider2D> collider2D;

protected:
    void OnStarted() override;

private:
    void Reveal();
    bool opened_ = false;
};

class MapGold : public Component, public IPointerClick {
public:
    static void Describe(Schema<MapGold>& schema);

    static constexpr float kLifetime = 5;  // seconds before a coin left alone goes

    void OnCollect();
    void OnTapped() { OnCollect(); }
    void OnPointerClick(PointerData&) override { OnTapped(); }

protected:
    void OnStarted() override { Invoke("OnCollect", kLifetime); }
    void OnDestroyed() override;
};

}  // namespace tartlet
