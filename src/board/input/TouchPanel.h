#pragma once
// The level screen's board input surface: a world object with a collider over the board area,
// behind the level's UI (a press on UI never reaches it). It hands the pointer's press, drag steps
// and release, as world points, to the board view of the running rules engine. Disabling it
// switches its collider off, and with it all board input: the rules engine turns it off while
// the level is paused or its end is pending, and a panel or resume that enables it again while
// the end is pending does not bring input back.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <glm/vec3.hpp>

namespace tartlet {
class Collider2D;
}

class TouchPanel : public tartlet::Component,
                   public tartlet::IPointerDown,
                   public tartlet::IPointerUp,
                   public tartlet::IBeginDrag,
                   public tartlet::IDrag {
public:
    static void Describe(tartlet::Schema<TouchPanel>& schema);

    /// The panel of the level scene, set when it is created.
    static inline tartlet::Ref<TouchPanel> inst;

    void OnPointerDown(tartlet::PointerData& pointer) override;
    void OnPointerUp(tartlet::PointerData& pointer) override;
    void OnBeginDrag(tartlet::PointerData& pointer) override;
    void OnDrag(tartlet::PointerData& pointer) override;
    /// The board's press, drag step and release at a world point, when the rules engine has a
    /// board and the panel takes input; the pointer handlers above call them.
    void GFOnPointerPress(glm::vec3 pointerWorld);
    void GFOnPointerDrag(glm::vec3 pointerWorld);
    void GFOnPointerRelease(glm::vec3 pointerWorld);
    /// Closes the in-level menu pop-up (scene-bound; nothing in code calls it).
    void HideGameMenuPopUp();

    /// Whether its hit area takes presses.
    bool takesInput() const;
    /// The hit area on while the panel is enabled and the rules allow touch.
    void Refresh();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetHitArea(bool on);

    tartlet::Ref<tartlet::Collider2D> collider;
};
