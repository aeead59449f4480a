/*
 * Turns a frame's raw pointer, wheel and text input into calls on handler components. OnInput is
 * the entry: pointer events go through Handle, which updates that pointer's record and passes it
 * to Press, Move or Release; these hit-test, refresh the hover chain and send to handlers. Press
 * picks the down, click and drag handlers and stores them as Refs, and Move and Release keep
 * sending to those. Text goes to the single focused component, which a press can change.
 */
#include "engine/input/PointerSystem.h"

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace tartlet {
namespace {

/// The window height on which kDragThreshold is measured.
constexpr float kThresholdHeight = 960;

/// The nearest active, enabled component implementing I on `from` or a parent.
template <typename I>
Component* FindHandler(Object* from) {
    // A disabled or dying handler is passed over and the search goes on, so a parent's handler can
    // take the event instead. Within one object the first matching component in its list wins.
    for (Object* at = from; at; at = at->parent()) {
        for (const auto& component : at->components()) {
            if (component->isActiveAndEnabled() && !component->isDestroying() && dynamic_cast<I*>(component.get())) {
                return component.get();
            }
        }
    }
    return nullptr;
}

/// Calls a handler that is still there and working.
template <typename I>
void Send(Engine& engine, const Ref<Component>& target, void (I::*method)(PointerData&), PointerData& data) {
    // Checked again at each call, because a stored handler can be disabled or destroyed between
    // the press and a later event, or by a handler called just before.
    Component* component = target.get();
    if (!component || !component->isActiveAndEnabled() || component->isDestroying()) return;
    I* handler = dynamic_cast<I*>(component);
    // Drag handlers are found by IDrag alone, so one that lacks IBeginDrag, IEndDrag or
    // IInitializeDrag ends up here and is skipped quietly.
    if (!handler) return;
    engine.Guard("pointer", [&] { (handler->*method)(data); });
}

bool Contains(const ClipRect& clip, glm::vec2 pixel) {
    // The right and bottom edges are exclusive: with x 10 and w 5, pixel 14.9 is inside and 15 is
    // not, so adjoining rectangles never both claim a pixel. A disabled clip contains everything.
    return !clip.enabled ||
           (pixel.x >= static_cast<float>(clip.x) && pixel.y >= static_cast<float>(clip.y) &&
            pixel.x < static_cast<float>(clip.x + clip.w) && pixel.y < static_cast<float>(clip.y + clip.h));
}

std::vector<Ref<Object>> ChainOf(Object* hit) {
    std::vector<Ref<Object>> chain;
    for (Object* at = hit; at; at = at->parent()) chain.emplace_back(at);
    return chain;
}

bool InChain(const std::vector<Ref<Object>>& chain, const Object* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<Object>& held) { return held.get() == object; });
}

}  // namespace

PointerSystem::PointerSystem(Engine& engine) : engine_(engine) {
    engine_.SetService<PointerSystem>(this);
}

PointerSystem::~PointerSystem() {
    if (engine_.Service<PointerSystem>() == this) engine_.SetService<PointerSystem>(nullptr);
}

bool PointerSystem::isPressed() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& entry) { return entry.second.down; });
}

float PointerSystem::DragThreshold() const {
    const Graphics* graphics = engine_.Service<Graphics>();
    const float height = graphics ? static_cast<float>(graphics->outputSize().y) : kThresholdHeight;
    // Scales with the output height: 1920 gives twice kDragThreshold, 480 half of it. The floor of
    // one pixel keeps a pointer that has not moved from counting as dragged in a tiny window.
    return std::max(1.0f, kDragThreshold * height / kThresholdHeight);
}

glm::vec3 PointerSystem::ToWorld(glm::vec2 pixel) const {
    const Camera* camera = Camera::main();
    return camera ? camera->ScreenToWorld(pixel) : glm::vec3(pixel, 0);
}

Object* PointerSystem::UiObjectAt(glm::vec2 pixel) const {
    const Graphics* graphics = engine_.Service<Graphics>();
    if (!graphics) return nullptr;
    DrawList scratch;
    const DrawContext context = graphics->MakeContext(scratch);
    for (const Graphics::Item& item : graphics->FrontToBack()) {
        Drawable* drawable = item.drawable.get();
        if (!drawable || !drawable->isActiveAndEnabled() || drawable->isDestroying()) continue;
        if (!Contains(item.clip, pixel)) continue;
        if (!drawable->HitTest(context, pixel)) continue;
        if (!CanvasGroup::AllowsRaycasts(drawable->object())) continue;
        return &drawable->object();
    }
    return nullptr;
}

Collider2D* PointerSystem::ColliderAt(glm::vec2 pixel) const {
    const glm::vec2 world(ToWorld(pixel));
    const Graphics* graphics = engine_.Service<Graphics>();
    Collider2D* best = nullptr;
    // Compared by layer, then order, then z, where the smaller z is in front. Order 3 at z 5 beats
    // order 2 at z 0 in the same layer, since z decides only between equal orders. A collider
    // without a drawable ranks as layer 0, order 0.
    struct Rank {
        int layer, order;
        float z;
    } bestRank{};
    for (Collider2D* collider : Collider2D::Enabled()) {
        if (!collider->OverlapPoint(world)) continue;
        Rank rank{0, 0, collider->object().position().z};
        if (const Drawable* drawable = collider->object().GetComponent<Drawable>()) {
            rank.layer = graphics ? graphics->LayerIndex(drawable->sortingLayer()) : 0;
            rank.order = drawable->sortingOrder();
        }
        // Later colliders win ties: they are usually the ones made on top.
        const bool front = !best || rank.layer > bestRank.layer ||
                           (rank.layer == bestRank.layer &&
                            (rank.order > bestRank.order || (rank.order == bestRank.order && rank.z <= bestRank.z)));
        if (front) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

Object* PointerSystem::HitAt(glm::vec2 pixel) const {
    if (Object* ui = UiObjectAt(pixel)) return ui;
    Collider2D* collider = ColliderAt(pixel);
    return collider ? &collider->object() : nullptr;
}

void PointerSystem::Focus(Component* target) {
    if (target && !dynamic_cast<ITextTarget*>(target)) target = nullptr;
    if (focused_.get() == target) return;
    if (Component* old = focused_.get()) {
        // Emptied before OnBlur runs, so the old target is no longer the focused one during its
        // own callback.
        focused_.reset();
        engine_.Guard("blur", [&] { dynamic_cast<ITextTarget*>(old)->OnBlur(); });
    }
    focused_ = Ref<Component>(target);
    if (target) engine_.Guard("focus", [&] { dynamic_cast<ITextTarget*>(target)->OnFocus(); });
    // Moving from one text target straight to another leaves the state on, so the textInput
    // callback is not called in between.
    SetTextInput(target != nullptr);
}

void PointerSystem::SetTextInput(bool on) {
    if (on == textInputOn_) return;
    textInputOn_ = on;
    if (textInput) textInput(on);
}

void PointerSystem::OnInput(const InputFrame& input) {
    backPressed_ = input.backPressed;
    if (Component* focused = focused_.get(); focused && !focused->isActiveAndEnabled()) Focus(nullptr);
    if (!focused_) SetTextInput(false);  // the focused component is gone
    // The order matters: pointer events update position_, which the wheel's hit test uses, and a
    // press may move the focus, so the frame's text goes to the newly focused component.
    for (const PointerEvent& event : input.pointer) Handle(event);
    if (input.wheel != 0) Scroll(input.wheel);
    DeliverText(input);
}

void PointerSystem::Handle(const PointerEvent& event) {
    // Without multiTouch, events of other pointers are dropped while one is held; followed_ is -1
    // when none is.
    if (!multiTouch && followed_ >= 0 && event.pointerId != followed_) return;
    Pointer& pointer = pointers_[event.pointerId];
    pointer.data.pointerId = event.pointerId;
    pointer.data.delta = event.position - pointer.data.position;
    pointer.data.position = event.position;
    pointer.data.worldPosition = ToWorld(event.position);
    position_ = event.position;
    switch (event.phase) {
    case PointerPhase::Press:
        if (!pointer.down) Press(pointer);
        break;
    case PointerPhase::Move: Move(pointer); break;
    case PointerPhase::Release:
    case PointerPhase::Cancel:
        if (pointer.down) Release(pointer, event.phase == PointerPhase::Cancel);
        break;
    }
}

void PointerSystem::Hover(Pointer& pointer, Object* hit) {
    pointer.data.hovered = Ref<Object>(hit);
    std::vector<Ref<Object>> chain = ChainOf(hit);
    // Objects in both chains hear nothing. Going from button A to button B in one panel sends exit
    // to A, then enter to B, and the panel stays entered. The new chain is stored before the
    // calls, so hoverChain is already up to date while handlers run.
    const std::vector<Ref<Object>> old = std::exchange(pointer.hoverChain, chain);
    for (const Ref<Object>& left : old) {
        if (!left || InChain(chain, left.get())) continue;
        for (const auto& component : left->components()) {
            if (dynamic_cast<IPointerExit*>(component.get())) {
                Send<IPointerExit>(engine_, Ref<Component>(component.get()), &IPointerExit::OnPointerExit,
                                   pointer.data);
            }
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!*it || InChain(old, it->get())) continue;
        for (const auto& component : (*it)->components()) {
            if (dynamic_cast<IPointerEnter*>(component.get())) {
                Send<IPointerEnter>(engine_, Ref<Component>(component.get()), &IPointerEnter::OnPointerEnter,
                                    pointer.data);
            }
        }
    }
}

void PointerSystem::Press(Pointer& pointer) {
    pointer.down = true;
    followed_ = pointer.data.pointerId;
    pointer.data.pressPosition = pointer.data.position;
    pointer.data.delta = {0, 0};
    pointer.data.dragging = false;
    Object* hit = HitAt(pointer.data.position);
    Hover(pointer, hit);

    Component* textTarget = FindHandler<ITextTarget>(hit);
    if (textTarget && !dynamic_cast<ITextTarget*>(textTarget)->AcceptsFocus()) textTarget = nullptr;
    if (textTarget != focused_.get()) Focus(textTarget);

    pointer.downHandler = Ref<Component>(FindHandler<IPointerDown>(hit));
    pointer.clickHandler = Ref<Component>(FindHandler<IPointerClick>(hit));
    pointer.dragHandler = Ref<Component>(FindHandler<IDrag>(hit));
    pointer.eligibleForClick = true;
    Component* taker = pointer.downHandler ? pointer.downHandler.get() : pointer.clickHandler.get();
    // Names the object that reacts rather than the one hit: an icon inside a button reports the
    // button. Without a down or click handler it is the hit object itself.
    pointer.data.pressed = Ref<Object>(taker ? &taker->object() : hit);
    Send<IPointerDown>(engine_, pointer.downHandler, &IPointerDown::OnPointerDown, pointer.data);
    Send<IInitializeDrag>(engine_, pointer.dragHandler, &IInitializeDrag::OnInitializeDrag, pointer.data);
}

void PointerSystem::Move(Pointer& pointer) {
    Hover(pointer, HitAt(pointer.data.position));
    if (!pointer.down) return;
    // Measured straight from the press position, so wandering back and forth nearby does not add
    // up. Without a drag handler no drag starts and the click stays possible. The event that
    // crosses the threshold sends OnBeginDrag and then OnDrag.
    if (!pointer.data.dragging && pointer.dragHandler &&
        glm::distance(pointer.data.position, pointer.data.pressPosition) >= DragThreshold()) {
        pointer.data.dragging = true;
        pointer.eligibleForClick = false;
        Send<IBeginDrag>(engine_, pointer.dragHandler, &IBeginDrag::OnBeginDrag, pointer.data);
    }
    if (pointer.data.dragging) Send<IDrag>(engine_, pointer.dragHandler, &IDrag::OnDrag, pointer.data);
}

void PointerSystem::Release(Pointer& pointer, bool cancelled) {
    // A cancel counts as hovering nothing and never clicks, but the press still gets its
    // OnPointerUp and a running drag its OnEndDrag.
    Object* hit = cancelled ? nullptr : HitAt(pointer.data.position);
    Hover(pointer, hit);
    // Cleared before the handlers run, so isPressed no longer counts this pointer inside
    // OnPointerUp.
    pointer.down = false;
    if (followed_ == pointer.data.pointerId) followed_ = -1;
    Send<IPointerUp>(engine_, pointer.downHandler, &IPointerUp::OnPointerUp, pointer.data);
    // A tap that hardly moved clicks what it pressed even when that shrank away from under it
    // (a squashed button pressed at its edge).
    Component* click = pointer.clickHandler.get();
    const bool tapped = glm::distance(pointer.data.position, pointer.data.pressPosition) < DragThreshold();
    if (!cancelled && pointer.eligibleForClick && click && (tapped || InChain(pointer.hoverChain, &click->object()))) {
        Send<IPointerClick>(engine_, pointer.clickHandler, &IPointerClick::OnPointerClick, pointer.data);
    }
    if (pointer.data.dragging) Send<IEndDrag>(engine_, pointer.dragHandler, &IEndDrag::OnEndDrag, pointer.data);
    // Cleared last because the calls above still need it: dragging, pressed and the stored
    // handlers stay set until OnEndDrag has been sent.
    pointer.data.dragging = false;
    pointer.data.pressed.reset();
    pointer.downHandler.reset();
    pointer.clickHandler.reset();
    pointer.dragHandler.reset();
    // A finger that lifts hovers nowhere; the mouse (pointer 0) still does.
    if (pointer.data.pointerId != 0) Hover(pointer, nullptr);
}

void PointerSystem::Scroll(float wheel) {
    Pointer& pointer = pointers_[0];
    pointer.data.scroll = wheel;
    Ref<Component> handler(FindHandler<IScroll>(HitAt(position_)));
    Send<IScroll>(engine_, handler, &IScroll::OnScroll, pointer.data);
    // Set back to zero so that later events of pointer 0 do not carry an old wheel value.
    pointer.data.scroll = 0;
}

void PointerSystem::DeliverText(const InputFrame& input) {
    Component* focused = focused_.get();
    if (!focused) return;
    std::string pasted;
    if (input.paste && clipboard) pasted = clipboard();
    if (input.textTyped.empty() && !input.backspace && pasted.empty()) return;
    auto* target = dynamic_cast<ITextTarget*>(focused);
    engine_.Guard("text input", [&] { target->OnText(input.textTyped, input.backspace ? 1 : 0, pasted); });
}

}  // namespace tartlet
