/*
 * Builds the frame's draw list from the scene trees. OnDraw has Collect walk the objects, passing
 * clip, alpha and sorting down to children and recording each live drawable, then sorts the
 * records and draws them back to front. The same order, reversed, is kept for input. Camera::main
 * supplies the matrix and background, with fallbacks when there is no camera.
 */
#include "engine/render/Graphics.h"

#include "engine/core/ComponentCast.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

#include <algorithm>

namespace tartlet {

struct Graphics::Pending {
    Drawable* drawable;
    int layer;
    int order;
    int sequence;
    ClipRect clip;
    float alpha;
};

Graphics::Graphics(Engine& engine) : engine_(engine) {
    engine_.SetService<Graphics>(this);
}

Graphics::~Graphics() {
    // The service slot is cleared only if it still holds this instance, so a replacement stays
    // registered.
    if (engine_.Service<Graphics>() == this) engine_.SetService<Graphics>(nullptr);
}

Colour Graphics::background() const {
    Camera* camera = Camera::main();
    return camera ? camera->background() : Colour::Rgb(0x2b2233);
}

int Graphics::LayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < std::size(kDefaultLayers); ++i) {
        if (kDefaultLayers[i] == name) return static_cast<int>(i);
    }
    // An unknown layer name also ends up here.
    return 1;  // "Default"
}

glm::mat4 Graphics::WorldToPixels() const {
    Camera* camera = Camera::main();
    return camera ? camera->WorldToPixels(outputSize_) : glm::mat4(1);
}

DrawContext Graphics::MakeContext(DrawList& list) const {
    return DrawContext{list, const_cast<Graphics&>(*this), WorldToPixels(), 1};
}

namespace {

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    if (!a.enabled) return b;
    if (!b.enabled) return a;
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give zero width or height but stay enabled, so they mean "draw
    // nothing" rather than "no clip". Spans 0 to 10 and 6 to 20 give x 6, width 4.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

}  // namespace

void Graphics::Collect(Object& object, const ClipRect& clip, float alpha, const std::string* sortLayer, int sortOrder,
                       const DrawContext& context, std::vector<Pending>& out, int& sequence) {
    if (!object.activeSelf()) return;
    ClipRect innerClip = clip;
    float innerAlpha = alpha;
    std::string scopedLayer;
    int scopedOrder = sortOrder;
    for (const auto& component : object.components()) {
        auto* scope = ComponentCast<DrawScope>(component.get());
        if (!scope || !scope->enabled() || scope->isDestroying()) continue;
        // The pointer refers to this call's local string, which outlives the recursion into the
        // children below. Once set, it overrides the sorting of each drawable on this object and
        // beneath it, until a deeper scope replaces it.
        if (scope->SortingFor(scopedLayer, scopedOrder)) sortLayer = &scopedLayer;
        innerAlpha *= scope->AlphaFactor();
        ClipRect own;
        if (scope->ClipFor(context, own)) innerClip = Intersect(innerClip, own);
    }
    // Zero alpha skips the whole subtree, so its drawables are missing from the input order too.
    if (innerAlpha <= 0) return;
    for (const auto& component : object.components()) {
        auto* drawable = ComponentCast<Drawable>(component.get());
        if (!drawable || !drawable->enabled() || drawable->isDestroying()) continue;
        int layer = LayerIndex(sortLayer ? *sortLayer : drawable->sortingLayer());
        int order = sortLayer ? scopedOrder : drawable->sortingOrder();
        // Numbers are given to an object before its children, so at equal sorting a child draws
        // over its parent.
        out.push_back({drawable, layer, order, sequence++, innerClip, innerAlpha});
    }
    for (const auto& child : object.children()) {
        Collect(*child, innerClip, innerAlpha, sortLayer, scopedOrder, context, out, sequence);
    }
}

void Graphics::OnDraw(DrawList& list) {
    // The walk's scopes (masks) and the drawables see the same camera.
    DrawContext context = MakeContext(list);
    std::vector<Pending>& pending = pending_;  // kept, so that a frame allocates nothing here
    pending.clear();
    int sequence = 0;
    // The kept scene is walked second and so draws on top at equal layer and order.
    for (Scene* scene : {&engine_.scene(), &engine_.keptScene()}) {
        for (const auto& root : scene->roots()) Collect(*root, {}, 1, nullptr, 0, context, pending, sequence);
    }
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Sequence numbers are unique, so the result is fully determined although std::sort is not
        // stable.
        return a.sequence < b.sequence;
    });
    frontToBack_.clear();
    frontToBack_.reserve(pending.size());
    for (const Pending& item : pending) {
        list.SetClip(item.clip);
        context.alpha = item.alpha;
        engine_.Guard("Draw", [&] { item.drawable->Draw(context); });
        frontToBack_.push_back({Ref<Drawable>(item.drawable), item.clip, item.alpha});
    }
    // The list keeps its clip between pushes, so the last item's must not reach later geometry.
    list.SetClip({});
    std::reverse(frontToBack_.begin(), frontToBack_.end());
    lastDrawables_ = static_cast<int>(pending.size());
}

}  // namespace tartlet
