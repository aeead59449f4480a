#pragma once
// An immediate-mode overlay for developer tools, drawn over everything, made anew every frame by
// code (never scene data). A component that implements OverlayClient gets DrawOverlay once a
// drawn frame and calls the overlay's controls there; code elsewhere may call them too, any time
// in the frame. A control draws itself and answers at once: Button is true in the frame a press
// that began on it is released on it, Slider gives the dragged value.
//
// Units are overlay points from the window's top-left, y down; a point is the window's height
// over 960 in pixels, so tools look the same at any window size (FromScreen converts window
// pixels). The app adds the Overlay after the Graphics system, so that it draws last; presses
// reach it as they reach the world (Covers tells whether last frame's controls sat at a pixel).
//
//   void DrawOverlay(Overlay& overlay) override {
//       overlay.BeginArea(10, 10, 200);
//       overlay.Label(fmt::format("Try {}/{}", tries, total));
//       if (overlay.Button("Fast")) speed = 4;
//       overlay.EndArea();
//   }

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Overlay;

/// A rectangle in overlay points.
struct OverlayRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Holds(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool operator==(const OverlayRect&) const = default;
};

class OverlayClient {
public:
    virtual ~OverlayClient() = default;
    virtual void DrawOverlay(Overlay& overlay) = 0;
};

class Overlay : public EngineSystem {
public:
    static constexpr float kReferenceHeight = 960;  // pixels a window height of 960 points
    static constexpr float kTextSize = 14;
    static constexpr float kRowHeight = 24;
    static constexpr float kPadding = 4;
    static constexpr Colour kTextColour = Colour::Rgb(0xffffff);
    static constexpr Colour kPanelColour{24, 20, 30, 200};
    static constexpr Colour kControlColour{70, 64, 96, 230};
    static constexpr Colour kHotColour{110, 100, 150, 240};
    static constexpr Colour kPressedColour{150, 130, 60, 250};

    explicit Overlay(Engine& engine);
    ~Overlay() override;
    Overlay(const Overlay&) = delete;

    bool enabled = true;

    /// Pixels a point.
    float scale() const;
    /// The window in points.
    glm::vec2 size() const;
    glm::vec2 FromScreen(glm::vec2 pixel) const { return pixel / scale(); }

    // ---- at a place
    void Rect(float x, float y, float w, float h, Colour colour);
    /// An outline `thickness` points wide inside the rectangle.
    void Frame(float x, float y, float w, float h, Colour colour, float thickness = 1);
    void Text(float x, float y, std::string_view text, Colour colour = kTextColour, float size = kTextSize);
    /// The size of a text in points (zero without fonts).
    glm::vec2 MeasureText(std::string_view text, float size = kTextSize);
    bool Button(float x, float y, float w, float h, std::string_view label);
    float Slider(float x, float y, float w, float h, float value, float min, float max);
    /// A line of text to edit: pressed, it takes the typed text and backspaces until a press
    /// lands elsewhere. True when `text` changed.
    bool TextField(float x, float y, float w, float h, std::string& text);

    // ---- in a column: rows one under another, the area's width
    void BeginArea(float x, float y, float width);
    void EndArea();
    /// A frame around the rows between the two calls.
    void BeginGroup();
    void EndGroup();
    void Label(std::string_view text, Colour colour = kTextColour);
    bool Button(std::string_view label);
    /// A row of buttons sharing the width; the index of the one pressed, or -1.
    int Buttons(std::initializer_list<std::string_view> labels);
    float Slider(float value, float min, float max);
    bool TextField(std::string& text);
    void Space(float height);
    /// The next row's rectangle, for controls placed side by side within it.
    OverlayRect Row(float height = kRowHeight);

    /// "fps 60" at a place, green at 30 or more, red below.
    void FrameRate(float x, float y);
    /// Drawn frames a second, measured over half a second of real time.
    float framesPerSecond() const { return fps_; }

    /// Whether a control of the last frame covered a window pixel.
    bool Covers(glm::vec2 pixel) const;

    void OnInput(const InputFrame& input) override;
    void OnDraw(DrawList& list) override;
    void OnComponentCreated(Component& component) override;
    void OnComponentGone(Component& component) override;

private:
    using Box = OverlayRect;
    void Control(const Box& box);
    void Flush(DrawList& list);
    void CountFrame();
    /// The clients that draw this frame, in the order of the scene tree.
    std::vector<OverlayClient*> ActiveClients();

    Engine& engine_;
    DrawList list_;
    std::vector<Box> controls_, lastControls_;  // points
    // Pointer, in points.
    bool down_ = false;
    bool pressed_ = false;  // a press began this frame
    bool released_ = false;
    std::string typed_;
    int backspaces_ = 0;
    std::optional<Box> focus_;  // the text field taking keys
    glm::vec2 pressAt_{-1}, at_{-1}, releaseAt_{-1};
    // The column.
    bool inArea_ = false;
    float areaX_ = 0, areaWidth_ = 0, cursorY_ = 0;
    std::vector<float> groupTops_;
    // Frame rate.
    int frames_ = 0;
    double frameStart_ = -1;
    float fps_ = 0;
    // Every created component that is a client, kept as they come and go (a search of the whole
    // tree each frame cost a tenth of a busy frame); the first drawn frame finds those made before.
    std::vector<Ref<Component>> clients_;
    bool clientsFound_ = false;
    std::vector<Vertex> copyVertices_;
    std::vector<std::uint32_t> copyIndices_;
};

}  // namespace tartlet
