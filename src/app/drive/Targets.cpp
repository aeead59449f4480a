/*
 * Turns the names and labels of a script into scene objects and decides whether a tap on one would
 * reach it. One gathers candidates through Named or Labelled, which both filter the walk done by
 * All, and keeps those that Visible accepts. CheckTap runs Visible again, then compares the target
 * with what HitAt finds at its tap point. Visible, HitsAt and the fallback in HitAt read the
 * graphics' front-to-back item list, so their answers hold for the frame that filled it. Nothing
 * is cached here between calls.
 */
#include "app/drive/Targets.h"

#include "app/drive/ObjectView.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tartlet::drive {
namespace {

/// How many candidates a failure message lists.
constexpr std::size_t kListed = 5;

// Parents come before their children. A skipped object takes its whole subtree with it, so with
// activeOnly an active child of an inactive parent is left out too.
void PreOrder(Object& object, bool activeOnly, std::vector<Object*>& out) {
    if (object.isDestroying() || (activeOnly && !object.activeSelf())) return;
    out.push_back(&object);
    for (const auto& child : object.children()) PreOrder(*child, activeOnly, out);
}

// The tail must begin at a path segment: "Popup/Close" matches "Shop/Popup/Close" but not
// "Shop/BigPopup/Close". The size test comes first because the unsigned subtraction would wrap for
// a tail longer than the path.
bool EndsWithPath(const std::string& path, std::string_view tail) {
    if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return false;
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

// Left and top edges are inside, right and bottom are not: x 10 with w 5 holds 10 up to just below
// 15.
bool ClipHolds(const ClipRect& clip, glm::vec2 pixel) {
    return !clip.enabled ||
           (pixel.x >= clip.x && pixel.y >= clip.y && pixel.x < clip.x + clip.w && pixel.y < clip.y + clip.h);
}

// Counts the object's own drawables as well. Only the enabled flag matters here, so a fully faded
// drawable still counts, and Visible then expects to find it among the drawn items.
bool DrawsBelow(const Object& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components()) {
        if (dynamic_cast<const Drawable*>(component.get()) && component->enabled()) return true;
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf() && DrawsBelow(*child)) return true;
    }
    return false;
}

// Seven objects give five paths and " and 2 more".
std::string Paths(const std::vector<Object*>& objects) {
    std::string text;
    for (std::size_t i = 0; i < objects.size() && i < kListed; ++i) text += (i ? ", " : "") + objects[i]->Path();
    if (objects.size() > kListed) text += fmt::format(" and {} more", objects.size() - kListed);
    return text;
}

/// Why an object that exists is not active in the hierarchy.
std::string InactiveReason(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (!at->activeSelf()) return at == &object ? "it is inactive" : fmt::format("{} is inactive", at->Path());
    }
    return "it is being destroyed";
}

}  // namespace

bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// Halves round away from zero, so a point at 1079.6 reads as 1080 in a message though it is still
// on a screen 1080 wide.
std::string PixelText(glm::vec2 pixel) {
    return fmt::format("{},{}", std::lround(pixel.x), std::lround(pixel.y));
}

std::vector<Object*> Targets::All(bool activeOnly) const {
    std::vector<Object*> all;
    for (Scene* scene : {&engine_.scene(), &engine_.keptScene()}) {
        for (const auto& root : scene->roots()) PreOrder(*root, activeOnly, all);
    }
    return all;
}

// A slash in the name switches from comparing the whole object name to comparing the end of the
// path, so "Close" does not find "CloseButton".
std::vector<Object*> Targets::Named(std::string_view name, bool activeOnly) const {
    std::vector<Object*> found;
    const bool isPath = name.find('/') != std::string_view::npos;
    for (Object* object : All(activeOnly)) {
        if (isPath ? EndsWithPath(object->Path(), name) : object->name() == name) found.push_back(object);
    }
    return found;
}

std::vector<Object*> Targets::Labelled(std::string_view label, bool partial) const {
    std::vector<Object*> found;
    for (Object* object : All(true)) {
        std::optional<std::string> text = ObjectView::TextOf(*object);
        if (text && (partial ? text->find(label) != std::string::npos : *text == label)) found.push_back(object);
    }
    return found;
}

glm::vec2 Targets::screenSize() const {
    return glm::vec2(graphics_.outputSize());
}

bool Targets::OnScreen(glm::vec2 pixel) const {
    const glm::vec2 size = screenSize();
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
}

// The checks run from cheapest to dearest, and the first that fails supplies the message.
Verdict Targets::Visible(const Object& object) const {
    if (object.isDestroying() || !object.activeInHierarchy()) {
        return {false, fmt::format("{}: {}", object.Path(), InactiveReason(object))};
    }
    const glm::vec2 point = ObjectView::TapPoint(object, graphics_);
    if (!OnScreen(point)) return {false, fmt::format("{} is off screen at {}", object.Path(), PixelText(point))};
    // An object with nothing to draw, such as a bare collider, can't appear in the item list, so
    // being active and on screen is enough.
    if (!DrawsBelow(object)) return {true, object.Path()};
    for (const Graphics::Item& item : graphics_.FrontToBack()) {
        const Drawable* drawable = item.drawable.get();
        if (drawable && IsWithin(drawable->object(), object) && ClipHolds(item.clip, point)) {
            return {true, object.Path()};
        }
    }
    return {false, fmt::format("{} was not drawn at {} (faded out, clipped or not yet drawn)", object.Path(),
                               PixelText(point))};
}

// Ignores what lies in front; CheckTap needs this to tell a parent that takes presses for the
// target from one that covers it.
bool Targets::HitsAt(const Object& object, glm::vec2 pixel) const {
    DrawList scratch;
    const DrawContext context = graphics_.MakeContext(scratch);
    for (const Graphics::Item& item : graphics_.FrontToBack()) {
        const Drawable* drawable = item.drawable.get();
        if (!drawable || !ClipHolds(item.clip, pixel) || !IsWithin(drawable->object(), object)) continue;
        if (drawable->isActiveAndEnabled() && drawable->HitTest(context, pixel)) return true;
    }
    return false;
}

Object* Targets::HitAt(glm::vec2 pixel) const {
    // The pointer's own answer, so that the driver sees what a player's finger would.
    if (const PointerSystem* pointer = engine_.Service<PointerSystem>()) {
        if (Object* ui = pointer->UiObjectAt(pixel)) return ui;
        Collider2D* collider = pointer->ColliderAt(pixel);
        return collider ? &collider->object() : nullptr;
    }
    // Without a pointer system only drawables can answer; world colliders are not searched. The
    // scratch list exists just to build the context that HitTest needs.
    DrawList scratch;
    const DrawContext context = graphics_.MakeContext(scratch);
    for (const Graphics::Item& item : graphics_.FrontToBack()) {
        Drawable* drawable = item.drawable.get();
        if (!drawable || !ClipHolds(item.clip, pixel) || !drawable->isActiveAndEnabled()) continue;
        if (drawable->HitTest(context, pixel)) return &drawable->object();
    }
    return nullptr;
}

glm::vec2 Targets::CheckTap(const Object& target) const {
    if (Verdict visible = Visible(target); !visible.holds) throw DriveError(visible.found);
    const glm::vec2 point = ObjectView::TapPoint(target, graphics_);
    const Object* front = HitAt(point);
    // Nothing takes a press here (the world behind gets it), the target does, or a parent takes
    // presses for it; but a parent in front of a target that would take the press covers it.
    const bool lands = !front || IsWithin(*front, target) || (IsWithin(target, *front) && !HitsAt(target, point));
    // A null front always lands, so front can be dereferenced in the message.
    if (!lands) {
        throw DriveError(fmt::format("{} is covered by {} at {}", target.Path(), front->Path(), PixelText(point)));
    }
    // The nearest pressable object at or above the one hit decides, and the walk stops there. If a
    // label inside a button is hit, the button is asked whether it is interactable.
    for (const Object* at = front ? front : &target; at; at = at->parent()) {
        if (ObjectView::IsPressable(*at)) {
            if (!ObjectView::IsInteractable(*at)) throw DriveError(fmt::format("{} is not interactable", at->Path()));
            break;
        }
    }
    return point;
}

Object& Targets::One(const Token& token) const {
    std::vector<Object*> candidates;
    if (token.quoted) {
        for (Object* label : Labelled(token.text, false)) {
            Object& press = ObjectView::PressTarget(*label);
            // Two labels on one button lead to the same press target; listing it twice would make
            // the name look ambiguous.
            if (std::find(candidates.begin(), candidates.end(), &press) == candidates.end()) {
                candidates.push_back(&press);
            }
        }
        if (candidates.empty()) throw DriveError(fmt::format("no active object shows \"{}\"", token.text));
    } else {
        // Inactive objects are included so that the error can say why the object is hidden instead
        // of claiming that it doesn't exist.
        candidates = Named(token.text, false);
        if (candidates.empty()) throw DriveError(fmt::format("no object '{}'", token.text));
    }
    std::vector<Object*> visible;
    std::string hidden;
    for (Object* candidate : candidates) {
        Verdict verdict = Visible(*candidate);
        if (verdict.holds) {
            visible.push_back(candidate);
        } else if (hidden.empty()) {
            hidden = verdict.found;
        }
    }
    // Hidden namesakes don't count: of three objects called "Close" with one visible, that one is
    // returned. With none visible, the first candidate's reason is reported.
    if (visible.size() == 1) return *visible.front();
    if (visible.empty()) throw DriveError(hidden);
    throw DriveError(fmt::format("'{}' is ambiguous: {}; name it by more of its path", token.text, Paths(visible)));
}

}  // namespace tartlet::drive
