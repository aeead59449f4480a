/*
 * Tracks how many walks are bound for a spot, turns that count into a fading intensity, and keeps
 * one shared list of the enabled start points. AddReacting and Interact move the count up and
 * down, and OnFrame reads it to hold or fade ReactingIntensity. Start points join the list when
 * enabled and leave it when disabled, so a lookup by name sees just the enabled ones.
 */
#include "pet/walking/Interactable.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

#include <algorithm>
#include <vector>

namespace tartlet {
namespace {

std::vector<Ref<StartingPosition>>& AllStartingPositions() {
    static std::vector<Ref<StartingPosition>> points;
    return points;
}

}  // namespace

void Interactable::Describe(Schema<Interactable>& schema) {
    schema.Field("interactionLocation", &Interactable::interactionLocation);
    schema.Field("OnComplite", &Interactable::OnComplite);
    schema.Operation("AddReacting", &Interactable::AddReacting);
    schema.Operation("RemoveReacting", &Interactable::RemoveReacting);
    schema.Operation("Interact", &Interactable::Interact);
}

void Interactable::AddReacting() {
    ReactingIntensity = 1;
    ++reactingCount_;
}

void Interactable::RemoveReacting() {
    // The floor at 0 matters when Interact comes without an earlier AddReacting: a count of -1
    // would swallow the next one.
    reactingCount_ = std::max(0, reactingCount_ - 1);
}

void Interactable::Interact() {
    // Lowered before the event, so handlers read the count without this arrival.
    RemoveReacting();
    OnComplite.Invoke();
}

void Interactable::OnFrame() {
    if (reactingCount_ >= 1) {
        ReactingIntensity = 1;
    } else if (ReactingIntensity != 0) {
        // From 1, a frame of 0.1 s leaves 0.8; the clamp lands on exactly 0, which ends the fade.
        ReactingIntensity = std::max(ReactingIntensity - kFadePerSecond * engine().time().deltaTime, 0.0f);
    }
}

void StartingPosition::Describe(Schema<StartingPosition>& schema) {
    schema.Field("startingPointName", &StartingPosition::startingPointName);
}

void StartingPosition::OnEnabled() {
    AllStartingPositions().emplace_back(this);
}

void StartingPosition::OnDisabled() {
    // References that have gone empty are swept out in the same pass.
    std::erase_if(AllStartingPositions(),
                  [this](const Ref<StartingPosition>& point) { return !point || point.get() == this; });
}

Object* StartingPosition::FindStartingPosition(const std::string& pointName) {
    for (const Ref<StartingPosition>& point : AllStartingPositions())
        if (point && point->startingPointName == pointName) return &point->object();
    return nullptr;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Interactable, "Interactable")
TARTLET_COMPONENT_NAMED(tartlet::StartingPosition, "StartingPosition")
