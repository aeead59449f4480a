#pragma once
// A fresh engine with the drawing, UI and pointer systems, a camera and a window size, stepped
// and drawn one frame at a time, and pointer input in window pixels.

#include "../EngineFixture.h"

#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

#include <glm/vec2.hpp>

namespace tartlet::testing {

class UiTest : public EngineTest {
protected:
    UiTest() : ui(*engine_), graphics(*engine_), pointer(*engine_) {
        engine_->AddSystem(&pointer);
        engine_->AddSystem(&ui);
        engine_->AddSystem(&graphics);
        graphics.outputSize({540, 960});
    }
    ~UiTest() override {
        engine_->RemoveSystem(&graphics);
        engine_->RemoveSystem(&ui);
        engine_->RemoveSystem(&pointer);
    }

    /// A scene with a camera (orthographic size 9.6: 19.2 world units tall) and a canvas holding `children`.
    void LoadUi(const std::string& children) {
        LoadScene("Ui",
                  "objects:\n  - {name: Camera, Camera: {orthographicSize: 9.6}}\n"
                  "  - name: Canvas\n    Canvas: {}\n    children:\n" +
                      children);
        Step();
    }

    /// One frame with this input, then drawing, as the app does.
    void Step(const InputFrame& input = {}) {
        engine_->Frame(kStep, input);
        list.Clear();
        engine_->Draw(list);
    }

    void Press(glm::vec2 at, int id = 0) { Step(With(id, PointerPhase::Press, at)); }
    void MoveTo(glm::vec2 at, int id = 0) { Step(With(id, PointerPhase::Move, at)); }
    void Release(glm::vec2 at, int id = 0) { Step(With(id, PointerPhase::Release, at)); }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    /// Where an object's rectangle centre is on the window.
    glm::vec2 ScreenCentre(const std::string& path) {
        Rect& rect = *Find(path)->GetComponent<Rect>();
        const glm::vec3 world = Find(path)->WorldMatrix() * glm::vec4(rect.rect().centre(), 0, 1);
        return Camera::main()->WorldToScreen(world);
    }

    static InputFrame With(int id, PointerPhase phase, glm::vec2 at) {
        InputFrame input;
        input.pointer.push_back({id, phase, at});
        return input;
    }

    UiSystem ui;
    Graphics graphics;
    PointerSystem pointer;
    DrawList list;
};

}  // namespace tartlet::testing
