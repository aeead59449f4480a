#pragma once
// The awards drawer: a card that hangs above the top of the home page, with its handle showing,
// and comes down when it is pulled or its handle is tapped. A drag moves it between its closed
// place (where the scene puts it) and its open place; letting go opens it when it was pulled down
// more than 75 units while closed, or more than 400 while open, and closes it otherwise. Open and
// Close glide there in 0.1 s; a tap on the handle during a drag is
// ignored.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <glm/vec2.hpp>

namespace tartlet {

class Rect;

class UIAwardPanel : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    static void Describe(Schema<UIAwardPanel>& schema);

    static constexpr float kOpenPull = 75;   // canvas units down to open a closed drawer
    static constexpr float kStayOpen = 400;  // canvas units down that keep an open one open
    static constexpr float kGlide = 0.1f;    // seconds
    static constexpr glm::vec2 kOpenPlace{0, -85};

    void OnBeginDrag(PointerData& pointer) override {
        TakeClosedPlace();
        isDrag = true;
    }
    void OnDrag(PointerData& pointer) override;
    void OnEndDrag(PointerData& pointer) override { OnDrop(); }
    /// Decides between open and closed from where the drag left the panel.
    void OnDrop();
    void Open();
    void Close();
    void SafeClose();
    void ToggleShowPanel();

    /// The panel's anchored y now.
    float PanelY() const;

    Ref<Object> panel;
    bool isOpen = false;
    bool isDrag = false;
    float canvasScale = 1;  // window pixels per canvas unit
    glm::vec2 startPos{0}, endPos{kOpenPlace};

protected:
    void OnStarted() override;

private:
    void _OnDrop() { isDrag = false; }
    void GlideTo(glm::vec2 place);
    Routine Glide(glm::vec2 place);
    void TakeClosedPlace();

    bool placed_ = false;

    Ref<Rect> panelTransform;
};

}  // namespace tartlet
