#pragma once
// The UI's part of the frame. After the frame's late calls it fits every root canvas to the main
// camera's view, runs the layouts below it (see LayoutPass) and writes each rectangle's position
// into its transform, so that the frame's drawing and the next frame's pointer input see the
// final places. It does the same once more just before drawing, for UI made after the late calls
// (at the end of the frame, or by a scene change), so add it to the engine before Graphics.
//
// The app makes one and adds it as an engine system; it publishes itself as the engine's
// UiSystem service, where canvases sign in while they are enabled.

#include "engine/core/Engine.h"

#include <vector>

namespace tartlet {

class Canvas;

class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;

    /// Places the canvases and lays everything out now.
    void Update();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The enabled canvases, in the order they were enabled.
    std::vector<Canvas*> Canvases() const;

    void OnAfterLateFrame() override { Update(); }
    void OnDraw(DrawList& list) override { Update(); }

private:
    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace tartlet
