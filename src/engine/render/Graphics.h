#pragma once
// The drawing system: once a frame, after the scene change, it builds the frame's DrawList from
// every Drawable under the main camera (see Drawable.h for the order), and keeps that order for
// UI pointer input, which hits front to back. It owns no GPU state, so headless runs (the bot,
// tests) build the same list; the app hands the list to the Renderer when there is a window.

#include "engine/core/Engine.h"
#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Drawable;
struct DrawContext;
class FontLibrary;
class GlyphCache;
class SpriteLibrary;
class TextLayout;

class Graphics : public EngineSystem {
public:
    /// Sorting layers from back to front; a drawable names one.
    static constexpr std::string_view kDefaultLayers[] = {"Background", "Default", "Board", "Pieces",
                                                          "Effects",    "UI",      "Popup", "Overlay"};

    explicit Graphics(Engine& engine);
    ~Graphics() override;

    // What the app provides; any may be missing in tests.
    SpriteLibrary* sprites = nullptr;
    FontLibrary* fonts = nullptr;
    GlyphCache* glyphs = nullptr;
    TextLayout* text = nullptr;
    /// The graphics device as the renderer names it (Renderer::DeviceVendor, DeviceName); empty
    /// without a renderer.
    std::string deviceVendor;
    std::string deviceName;

    /// The frame's size in pixels (the window's drawable size, or the offscreen target).
    glm::ivec2 outputSize() const { return outputSize_; }
    void outputSize(glm::ivec2 size) { outputSize_ = size; }
    Colour background() const;

    int LayerIndex(std::string_view name) const;

    void OnDraw(DrawList& list) override;

    /// One drawn item, as UI input sees it.
    struct Item {
        Ref<Drawable> drawable;
        ClipRect clip;
        float alpha = 1;
    };
    /// Last frame's drawables, front first.
    const std::vector<Item>& FrontToBack() const { return frontToBack_; }
    /// The context that drawing used, for hit tests.
    DrawContext MakeContext(DrawList& list) const;
    /// The world-to-pixels matrix of the main camera (identity without one).
    glm::mat4 WorldToPixels() const;

    /// Counts of the last frame, for the benchmark and the developer overlay.
    int lastDrawables() const { return lastDrawables_; }

private:
    struct Pending;
    void Collect(Object& object, const ClipRect& clip, float alpha, const std::string* sortLayer, int sortOrder,
                 const DrawContext& context, std::vector<Pending>& out, int& sequence);

    Engine& engine_;
    glm::ivec2 outputSize_{540, 960};
    std::vector<Item> frontToBack_;
    std::vector<Pending> pending_;
    int lastDrawables_ = 0;
};

}  // namespace tartlet
