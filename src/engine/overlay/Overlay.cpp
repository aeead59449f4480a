/*
 * Records a frame's input, lets the active clients draw into a private list in pixels, and copies
 * that list into the engine's list within OnDraw. OnInput only stores state; the controls read it
 * while clients draw, and OnDraw then clears the parts that last one frame, so input has to arrive
 * before drawing. The boxes of the controls are kept for one frame more, which is what Covers
 * looks at. Clients are collected from component events and put in tree order at each drawn frame.
 */
#include "engine/overlay/Overlay.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/render/Graphics.h"
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace tartlet {
namespace {

// Frames are counted over this much real time before the rate is shown anew.
constexpr double kFrameRateWindow = 0.5;
constexpr float kGoodFrameRate = 30;

}  // namespace

Overlay::Overlay(Engine& engine) : engine_(engine) {
    engine_.SetService<Overlay>(this);
}

Overlay::~Overlay() {
    // Takes back the registration only if it is still this overlay's, so one registered since then
    // stays.
    if (engine_.Service<Overlay>() == this) engine_.SetService<Overlay>(nullptr);
}

float Overlay::scale() const {
    const Graphics* graphics = engine_.Service<Graphics>();
    const float height = graphics ? static_cast<float>(graphics->outputSize().y) : kReferenceHeight;
    // A window 1440 pixels tall gives 1.5. A height of zero gives 1, because size() and
    // FromScreen() divide by the result.
    return height > 0 ? height / kReferenceHeight : 1;
}

glm::vec2 Overlay::size() const {
    const Graphics* graphics = engine_.Service<Graphics>();
    const glm::vec2 pixels = graphics ? glm::vec2(graphics->outputSize()) : glm::vec2(540, kReferenceHeight);
    return pixels / scale();
}

void Overlay::Rect(float x, float y, float w, float h, Colour colour) {
    // Frame relies on this: its sides may come out with no height left.
    if (w <= 0 || h <= 0) return;
    const float s = scale();
    const float x0 = x * s, y0 = y * s, x1 = (x + w) * s, y1 = (y + h) * s;
    const auto [r, g, b, a] = colour;
    list_.PushQuad(kWhiteTexture, {x0, y0, r, g, b, a}, {x1, y0, r, g, b, a}, {x1, y1, r, g, b, a},
                   {x0, y1, r, g, b, a});
}

void Overlay::Frame(float x, float y, float w, float h, Colour colour, float thickness) {
    // Capped at half the rectangle, so opposite edges meet but never overlap. The sides run
    // between the top and bottom edges, so a translucent colour is not laid twice at the corners.
    const float t = std::min({thickness, w / 2, h / 2});
    Rect(x, y, w, t, colour);
    Rect(x, y + h - t, w, t, colour);
    Rect(x, y + t, t, h - 2 * t, colour);
    Rect(x + w - t, y + t, t, h - 2 * t, colour);
}

namespace {

// Text and MeasureText share this style, so what is measured is what gets drawn.
TextStyle OverlayStyle(float size, Colour colour) {
    TextStyle style;
    style.size = size;
    style.hAlign = HAlign::Left;
    style.vAlign = VAlign::Top;
    style.wrap = false;
    style.colour = colour;
    style.richText = false;
    return style;
}

}  // namespace

void Overlay::Text(float x, float y, std::string_view text, Colour colour, float size) {
    Graphics* graphics = engine_.Service<Graphics>();
    if (!graphics || !graphics->text || !graphics->glyphs || text.empty()) return;
    const float s = scale();
    const TextBlock block = graphics->text->Layout(text, OverlayStyle(size, colour), {0, 0}, s);
    TextLayout::Emit(list_, *graphics->glyphs, block, TextTransform::At({x * s, y * s}));
}

glm::vec2 Overlay::MeasureText(std::string_view text, float size) {
    Graphics* graphics = engine_.Service<Graphics>();
    if (!graphics || !graphics->text || text.empty()) return {0, 0};
    return graphics->text->PreferredSize(text, OverlayStyle(size, kTextColour), 0, scale());
}

void Overlay::FrameRate(float x, float y) {
    // The number is rounded but the colour goes by the exact rate: 29.7 reads "fps 30" and is
    // still red.
    Text(x, y, fmt::format("fps {}", static_cast<int>(fps_ + 0.5f)),
         fps_ >= kGoodFrameRate ? Colour::Rgb(0x40ff60) : Colour::Rgb(0xff4040));
}

void Overlay::Control(const Box& box) {
    controls_.push_back(box);
}

bool Overlay::Covers(glm::vec2 pixel) const {
    // Tests the boxes of the last drawn frame, since this frame's controls may not have been
    // called yet.
    const glm::vec2 point = FromScreen(pixel);
    return std::any_of(lastControls_.begin(), lastControls_.end(), [&](const Box& box) { return box.Holds(point); });
}

// Folds the events into a few flags and points. A press and release that arrive together leave
// both pressed_ and released_ set with down_ false, so a quick tap still counts as a click. Typed
// text and backspaces add up until OnDraw clears them.
void Overlay::OnInput(const InputFrame& input) {
    const float s = scale();
    typed_ += input.textTyped;
    if (input.backspace) ++backspaces_;
    for (const PointerEvent& event : input.pointer) {
        const glm::vec2 point = event.position / s;
        switch (event.phase) {
        case PointerPhase::Press:
            down_ = pressed_ = true;
            pressAt_ = at_ = point;
            break;
        case PointerPhase::Move: at_ = point; break;
        case PointerPhase::Release:
        case PointerPhase::Cancel:
            if (down_) {
                // A cancel ends the press without setting released_, so no button fires. A release
                // with no press before it changes only the position.
                released_ = event.phase == PointerPhase::Release;
                releaseAt_ = point;
            }
            down_ = false;
            at_ = point;
            break;
        }
    }
}

void Overlay::CountFrame() {
    // Unscaled time, so slowing or pausing the game does not change the rate shown.
    const double now = engine_.time().unscaledTime;
    if (frameStart_ < 0) frameStart_ = now;
    ++frames_;
    if (now - frameStart_ >= kFrameRateWindow) {
        // 30 frames in 0.5 seconds give 60. Until the first window is full the rate stays 0.
        fps_ = static_cast<float>(frames_ / (now - frameStart_));
        frames_ = 0;
        frameStart_ = now;
    }
}

void Overlay::OnComponentCreated(Component& component) {
    if (!ComponentCast<OverlayClient>(&component)) return;
    // The search in ActiveClients also comes through here and may meet a component that was
    // already announced, so duplicates are checked for.
    if (std::find(clients_.begin(), clients_.end(), &component) == clients_.end()) clients_.emplace_back(&component);
}

void Overlay::OnComponentGone(Component& component) {
    // Also sweeps out references that have become empty.
    std::erase_if(clients_, [&](const Ref<Component>& client) { return !client || client.get() == &component; });
}

namespace {

/// Where a component sits in the tree, as a search of it meets components: the active scene
/// first, then the kept one, parents before children, siblings and components in order. An
/// object's components come before its children, so they count below zero.
std::vector<int> TreePosition(Engine& engine, const Component& component) {
    const Object& object = component.object();
    const auto& components = object.components();
    const auto held = std::find_if(components.begin(), components.end(),
                                   [&](const auto& entry) { return entry.get() == &component; });
    // Counted back from the end: the second of three components gives -2. On an object at index 4
    // under root 0 of the active scene the result is {0, 0, 4, -2}; a child's only component has
    // {0, 0, 4, 0, -1} and sorts after it, as -2 is below 0.
    std::vector<int> position{static_cast<int>(held - components.end())};
    for (const Object* at = &object; at; at = at->parent()) position.push_back(at->siblingIndex());
    position.push_back(&object.scene() == &engine.scene() ? 0 : 1);
    // The walk went from the component up to the scene, but comparison has to start at the scene.
    std::reverse(position.begin(), position.end());
    return position;
}

}  // namespace

std::vector<OverlayClient*> Overlay::ActiveClients() {
    // Components made before the overlay existed were never announced to it, so one search picks
    // them up; after that the events keep the list.
    if (!clientsFound_) {
        clientsFound_ = true;
        for (OverlayClient* client : engine_.FindObjectsOfType<OverlayClient>(true)) {
            if (auto* component = dynamic_cast<Component*>(client)) OnComponentCreated(*component);
        }
    }
    std::vector<Component*> active;
    for (const Ref<Component>& client : clients_) {
        Component* component = client.get();
        // Checked at each drawn frame because a client can be switched on or off while it stays in
        // the list.
        if (component && !component->isDestroying() && component->isActiveAndEnabled()) active.push_back(component);
    }
    // A single client needs no order, which saves building its tree position.
    if (active.size() > 1) {
        std::vector<std::pair<std::vector<int>, Component*>> placed;
        for (Component* component : active) placed.emplace_back(TreePosition(engine_, *component), component);
        std::sort(placed.begin(), placed.end());
        for (std::size_t i = 0; i < placed.size(); ++i) active[i] = placed[i].second;
    }
    std::vector<OverlayClient*> clients;
    for (Component* component : active) clients.push_back(ComponentCast<OverlayClient>(component));
    return clients;
}

void Overlay::OnDraw(DrawList& list) {
    // Counted before the check of `enabled`, so the rate is right as soon as the overlay is
    // switched on again.
    CountFrame();
    if (enabled) {
        for (OverlayClient* client : ActiveClients()) {
            engine_.Guard("DrawOverlay", [&] { client->DrawOverlay(*this); });
        }
        // Closes an area left open, including the default one that Row opens. Until here it
        // carries over from client to client, so loose rows of several clients stack up instead of
        // covering each other.
        if (inArea_) EndArea();
        Flush(list);
    }
    list_.Clear();
    // Swapping and then clearing lets both vectors keep their storage from frame to frame.
    lastControls_.swap(controls_);
    controls_.clear();
    // A press on no text field takes the focus away.
    if (pressed_ && focus_ && !focus_->Holds(pressAt_)) focus_.reset();
    // Cleared only after the clients have drawn. down_ and the points stay, because a drag spans
    // frames.
    pressed_ = released_ = false;
    typed_.clear();
    backspaces_ = 0;
}

void Overlay::Flush(DrawList& list) {
    const auto& vertices = list_.Vertices();
    const auto& indices = list_.Indices();
    for (const DrawCommand& command : list_.Commands()) {
        // An empty command has no smallest or largest index to read below.
        if (command.indexCount == 0) continue;
        const auto first = indices.begin() + command.firstIndex;
        const auto last = first + command.indexCount;
        // Only the span of vertices this command uses is copied, and its indices are rebased: 40
        // to 43 become 0 to 3. The two copy buffers are members so their storage is reused.
        const std::uint32_t low = *std::min_element(first, last), high = *std::max_element(first, last);
        copyVertices_.assign(vertices.begin() + low, vertices.begin() + high + 1);
        copyIndices_.clear();
        for (auto index = first; index != last; ++index) copyIndices_.push_back(*index - low);
        list.SetClip(command.clip);
        list.SetBlend(command.blend);
        list.PushTriangles(command.texture, copyVertices_, copyIndices_);
    }
    // Put back so that the last command's clip and blend do not affect what is added to the list
    // afterwards.
    list.SetClip({});
    list.SetBlend(BlendMode::Alpha);
}

}  // namespace tartlet
