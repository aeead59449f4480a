/*
 * Carries one shared feast value from the clock to the screen. Activators compare their window
 * with the clock each frame and write to the controller, which raises its event only on a real
 * change. Enabled views listen to that event and also read the current value when they are
 * enabled, so a view that was off during a change catches up. The controller has to exist before
 * that: an activator picks it up only in OnStarted, and a view subscribes only in OnEnabled.
 */
#include "meta/feast/FeastController.h"

#include "core/text/TimeUtility.h"
#include "engine/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

#include <algorithm>

namespace tartlet {
namespace {
constexpr std::string_view kBrickGoal = "t_matchBrick";
constexpr std::string_view kPumpkinGoal = "t_matchPumpkin";
}  // namespace

void FeastController::Describe(Schema<FeastController>& schema) {
    schema.Operation("TestHelloween", &FeastController::TestHelloween);
    schema.Operation("TestNone", &FeastController::TestNone);
}

void FeastController::OnCreated() {
    if (!inst) inst = this;  // the first wins
}

// Only the registered controller clears the pointer; a second one going away leaves the first in
// place.
void FeastController::OnDestroyed() {
    if (inst.get() == this) inst.reset();
}

void FeastController::Current(FeastType value) {
    // Activators call this every frame inside their window, so without the check listeners would
    // redo their swaps each frame.
    if (value == _current) return;
    // Stored before the event, so a listener that asks Current() gets the new value.
    _current = value;
    OnFeastChanged.Raise(value);
}

// The result is a view: the constant lives for the whole run, but any other name lasts only as
// long as the caller's string.
std::string_view FeastController::GoalSprite(std::string_view name) {
    if (name == kBrickGoal && inst && inst->Current() == FeastType::Helloween) return kPumpkinGoal;
    return name;
}

void FeastActivator::Describe(Schema<FeastActivator>& schema) {
    schema.Field("StartTime", &FeastActivator::StartTime);
    schema.Field("EndTime", &FeastActivator::EndTime);
}

void FeastActivator::OnFrame() {
    if (!_c) return;
    if (TimeUtility::IsCurrentTimeBetweenTwoDates(StartTime, EndTime)) {
        _c->Current(feast_);
    } else if (_c->Current() == feast_) {
        // An activator ends only its own feast. While Black Friday runs, the Halloween activator
        // is outside its window but finds another value and leaves it alone.
        _c->Current(FeastType::None);
    }
}

void FeastView::Describe(Schema<FeastView>& schema) {
    schema.Field("Event", &FeastView::Event);
    schema.Field("EnableObjects", &FeastView::EnableObjects);
    schema.Field("DisableObjects", &FeastView::DisableObjects);
    schema.Field("Targets", &FeastView::Targets);
    schema.Field("SpriteRenderTargets", &FeastView::SpriteRenderTargets);
    schema.Field("FeastIcons", &FeastView::FeastIcons);
    schema.Field("FeastSpriteRenderIcons", &FeastView::FeastSpriteRenderIcons);
}

void FeastView::OnCreated() {
    // A null target still adds an empty entry, so index i means the same target in both lists when
    // FeastDisabled puts the sprites back.
    for (const Ref<Image>& target : Targets) _originalIcons.push_back(target ? target->sprite() : SpriteRef{});
    for (const Ref<SpriteRenderer>& target : SpriteRenderTargets) {
        _originalSpriteRenderIcons.push_back(target ? target->sprite() : SpriteRef{});
    }
    if (Targets.size() != FeastIcons.size()) Log::Error("Wrong sprite count!");
}

void FeastView::OnEnabled() {
    if (!FeastController::inst) return;
    FeastController::inst->OnFeastChanged.Add(this, &FeastView::OnFeastChanged);
    OnFeastChanged(FeastController::inst->Current());
}

void FeastView::OnDisabled() {
    if (FeastController::inst) FeastController::inst->OnFeastChanged.Remove(this, &FeastView::OnFeastChanged);
}

void FeastView::OnFeastChanged(FeastType feast) {
    if (feast == Event) {
        FeastEnabled();
    } else {
        FeastDisabled();
    }
}

void FeastView::FeastEnabled() {
    for (const Ref<Object>& shown : EnableObjects) {
        if (shown) shown->SetActive(true);
    }
    for (const Ref<Object>& hidden : DisableObjects) {
        if (hidden) hidden->SetActive(false);
    }
    // Only the pairs that both arrays have: a shorter icon list leaves the rest as they are.
    for (std::size_t i = 0; i < std::min(Targets.size(), FeastIcons.size()); ++i) {
        if (Targets[i]) Targets[i]->sprite(FeastIcons[i]);
    }
    for (std::size_t i = 0; i < std::min(SpriteRenderTargets.size(), FeastSpriteRenderIcons.size()); ++i) {
        if (SpriteRenderTargets[i]) SpriteRenderTargets[i]->sprite(FeastSpriteRenderIcons[i]);
    }
}

// Runs for None and for a feast other than `Event`, also on the first enable, so DisableObjects
// are switched on even if no feast ever ran.
void FeastView::FeastDisabled() {
    for (const Ref<Object>& shown : EnableObjects) {
        if (shown) shown->SetActive(false);
    }
    for (const Ref<Object>& hidden : DisableObjects) {
        if (hidden) hidden->SetActive(true);
    }
    for (std::size_t i = 0; i < Targets.size() && i < _originalIcons.size(); ++i) {
        if (Targets[i]) Targets[i]->sprite(_originalIcons[i]);
    }
    for (std::size_t i = 0; i < SpriteRenderTargets.size() && i < _originalSpriteRenderIcons.size(); ++i) {
        if (SpriteRenderTargets[i]) SpriteRenderTargets[i]->sprite(_originalSpriteRenderIcons[i]);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::FeastController, "FeastController")
TARTLET_COMPONENT_NAMED(tartlet::HalloweenActivator, "HalloweenActivator")
TARTLET_COMPONENT_NAMED(tartlet::BlackFridayActivator, "BlackFridayActivator")
TARTLET_COMPONENT_NAMED(tartlet::FeastView, "FeastView")
