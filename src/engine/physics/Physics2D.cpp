/*
 * Drives bodies and trigger contacts on the fixed step and answers ray queries on demand. Each
 * step moves the bodies first, then compares the live colliders pair by pair and matches the
 * result against the contacts remembered from the step before; the differences become enter and
 * exit calls. The contact list is brought up to date before the first listener runs, because
 * listeners may change the scene. Ray queries read collider transforms directly and neither use
 * nor alter the contacts.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/physics/WorldShape.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace tartlet {
namespace {

// One collider's data for a single UpdateContacts pass. The pointers are raw, so it must not
// outlive the pass or be used once listeners run.
struct Placed {
    Collider2D* collider;
    WorldShape shape;
    Body2D* body;  // on its object or a parent; none for a still collider
};

// Order is ignored because a collider that was disabled and enabled again moves to the end of the
// enabled list, which can swap the two sides of a known pair.
bool SamePair(const Ref<Collider2D>& a, const Ref<Collider2D>& b, const Collider2D* x, const Collider2D* y) {
    return (a.get() == x && b.get() == y) || (a.get() == y && b.get() == x);
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    engine_.SetService<Physics2D>(this);
    // Bodies enabled before this system existed had no service to enlist with, so they are
    // collected here.
    for (Body2D* body : engine_.FindObjectsOfType<Body2D>()) {
        if (body->isActiveAndEnabled()) Enlist(*body);
    }
}

Physics2D::~Physics2D() {
    // Another Physics2D may have taken over the service since; its registration must stay.
    if (engine_.Service<Physics2D>() == this) engine_.SetService<Physics2D>(nullptr);
}

void Physics2D::Enlist(Body2D& body) {
    // Enlisting twice would step the body twice in one fixed step.
    for (const Ref<Body2D>& known : bodies_) {
        if (known.get() == &body) return;
    }
    bodies_.emplace_back(&body);
}

void Physics2D::Dismiss(Body2D& body) {
    std::erase_if(bodies_, [&](const Ref<Body2D>& known) { return !known || known.get() == &body; });
}

void Physics2D::OnFixedStep(float step) {
    // Contacts must be judged on the positions the bodies have just reached, so the order matters.
    StepBodies(step);
    UpdateContacts();
}

void Physics2D::StepBodies(float step) {
    std::erase_if(bodies_, [](const Ref<Body2D>& body) { return !body; });
    // By index: a body may enlist while another moves (nothing here calls out, but stay safe).
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (Body2D* body = bodies_[i].get(); body && !body->isDestroying()) {
            engine_.Guard("Body2D", [&] { body->Step(step, gravity); });
        }
    }
}

std::vector<Collider2D*> Physics2D::LiveColliders() const {
    // The enabled list is shared by the whole process, so it may hold colliders of other engines.
    std::vector<Collider2D*> colliders = Collider2D::Enabled();
    // Colliders of this engine only (tests may run another), and none on the way out.
    std::erase_if(colliders, [this](Collider2D* c) { return &c->engine() != &engine_ || c->isDestroying(); });
    return colliders;
}

void Physics2D::UpdateContacts() {
    // With no bodies left, remembered contacts still need one more pass so that their ends are
    // reported.
    if (bodies_.empty() && contacts_.empty()) return;
    std::vector<Placed> placed;
    for (Collider2D* collider : LiveColliders()) {
        Body2D* body = collider->object().GetComponentInParent<Body2D>();
        // A disabled body counts as none, so contacts that depended on it end on the next pass.
        if (body && !body->isActiveAndEnabled()) body = nullptr;
        // Shapes are worked out once per collider here, not once per pair in the loop below.
        placed.push_back({collider, WorldShape::Of(*collider), body});
    }
    // Each contact is presumed over until the pair loop finds it again. A contact with a destroyed
    // collider matches no pair, so it stays unmarked and drops out.
    for (Contact& contact : contacts_) contact.touching = false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
            if (!a.body && !b.body) continue;
            // Two missing bodies were ruled out above, so equal bodies here mean parts of one
            // moving thing, which do not trigger each other.
            if (a.body == b.body || &a.collider->object() == &b.collider->object()) continue;
            if (!a.shape.Overlaps(b.shape)) continue;
            auto known = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& contact) {
                return SamePair(contact.trigger, contact.other, a.collider, b.collider);
            });
            if (known != contacts_.end()) {
                known->touching = true;
                continue;
            }
            // When both are triggers, the one enabled earlier takes the trigger side and is told
            // first.
            const bool aIsZone = a.collider->isTrigger();
            contacts_.push_back({aIsZone ? a.collider : b.collider, aIsZone ? b.collider : a.collider, true, true});
        }
    }
    // Ends first, then beginnings, each in the order the contacts began. Listeners may change the
    // scene, so the list is settled before anyone hears of it.
    std::vector<Contact> ended, begun;
    for (Contact& contact : contacts_) {
        if (!contact.touching) {
            ended.push_back(contact);
        } else if (contact.fresh) {
            // Cleared at once, so a contact is announced as begun a single time however long it
            // lasts.
            contact.fresh = false;
            begun.push_back(contact);
        }
    }
    std::erase_if(contacts_, [](const Contact& contact) { return !contact.touching; });
    // False runs first: a body that leaves one zone and enters another in the same step hears the
    // exit before the enter.
    for (bool enter : {false, true}) {
        for (const Contact& contact : enter ? begun : ended) {
            if (!contact.trigger || !contact.other) continue;  // destroyed: nobody to tell
            Notify(*contact.trigger, *contact.other, enter);
            // The first call may have destroyed either collider, so both refs are tested again.
            if (contact.trigger && contact.other) Notify(*contact.other, *contact.trigger, enter);
        }
    }
}

void Physics2D::Notify(Collider2D& at, Collider2D& other, bool enter) {
    Object& object = at.object();
    // Held as a Ref so that, if one listener destroys the other collider, the remaining listeners
    // are skipped.
    const Ref<Collider2D> otherRef(&other);
    // By index: a listener may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* listener = dynamic_cast<TriggerListener2D*>(object.components()[i].get());
        if (!listener || !otherRef) continue;
        engine_.Guard(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", [&] {
            if (enter) {
                listener->OnTriggerEnter2D(*otherRef);
            } else {
                listener->OnTriggerExit2D(*otherRef);
            }
        });
    }
}

RaycastHit Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, bool hitTriggers) const {
    RaycastHit best;
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(length > 0)) return best;
    // With a unit direction, distances come out in world units: (0, 5) becomes (0, 1), and a wall
    // 3 units up is met at 3, not 0.6.
    direction /= length;
    float nearest = maxDistance;
    for (Collider2D* collider : LiveColliders()) {
        if (!hitTriggers && collider->isTrigger()) continue;
        const WorldShape shape = WorldShape::Of(*collider);
        const std::optional<float> enter = shape.RayEnter(origin, direction);
        // A hit at exactly maxDistance counts, and on equal distances the collider enabled later
        // wins.
        if (!enter || *enter > nearest) continue;
        nearest = *enter;
        const glm::vec2 point = origin + direction * *enter;
        best = {collider, glm::vec3(point, shape.centre.z), *enter};
    }
    return best;
}

RaycastHit Physics2D::RaycastFromScreen(const Camera& camera, glm::vec2 pixel, bool hitTriggers) const {
    RaycastHit best;
    const glm::vec3 world = camera.ScreenToWorld(pixel);
    // The same x and y are tested at each depth, so the view is treated as running parallel to the
    // z axis.
    const glm::vec2 point{world.x, world.y};
    const float eye = camera.object().position().z;
    float nearest = kInfinity;
    for (Collider2D* collider : LiveColliders()) {
        if (!hitTriggers && collider->isTrigger()) continue;
        const std::optional<float> depth = WorldShape::Of(*collider).FrontDepthAt(point);
        if (!depth || *depth > nearest) continue;  // a tie goes to the later collider
        nearest = *depth;
        // With the camera at z = -10 and a front at z = 2, the distance is 12.
        best = {collider, glm::vec3(point, *depth), *depth - eye};
    }
    return best;
}

}  // namespace tartlet
