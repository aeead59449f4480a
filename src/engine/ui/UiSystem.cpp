/*
 * Keeps a list of canvases and, on each Update, places the active root ones against the main
 * camera and lays out their objects. Canvases enter and leave through Add and Remove, and the list
 * holds Refs, so entries whose canvas is gone are dropped.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>

namespace tartlet {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine_.SetService<UiSystem>(this);
    // Canvases enabled before the system existed.
    for (Canvas* canvas : engine_.FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled()) Add(*canvas);
    }
}

UiSystem::~UiSystem() {
    // Clears the service only if it is still this object, so a system published later stays in
    // place.
    if (engine_.Service<UiSystem>() == this) engine_.SetService<UiSystem>(nullptr);
}

void UiSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& held) { return !held || held.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas) live.push_back(canvas.get());
    }
    return live;
}

void UiSystem::Update() {
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    const Camera* camera = Camera::main();
    const Graphics* graphics = engine_.Service<Graphics>();
    // Without a Graphics service the output size passed to Place is zero.
    const glm::vec2 pixels = graphics ? glm::vec2(graphics->outputSize()) : glm::vec2(0);
    LayoutPass pass;
    for (Canvas* canvas : Canvases()) {
        // Nested canvases are skipped here; only roots start a layout run.
        if (!canvas->isActiveAndEnabled() || !canvas->isRoot()) continue;
        engine_.Guard("UI layout", [&] {
            // Placing comes first, so the layout works from the canvas as fitted to the current
            // view.
            if (camera) canvas->Place(*camera, pixels);
            pass.Run(canvas->object());
        });
    }
}

}  // namespace tartlet
