/*
 * Implements the reactions that last: each holds its collection busy, waits for its effect to end,
 * then releases the hold and raises OnComplite. Animation and tooltip wait for a time, while the
 * caption and the cinematic bars poll a flag of their room service every frame, all on a routine
 * of the host. The camera move has no routine; the Ticker steps it until Complete takes it off
 * again.
 */
#include "pet/reactions/TimedReactions.h"

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
#include "pet/reactions/InputBlocker.h"
#include "pet/reactions/ReactionCollection.h"
#include "pet/reactions/RoomServices.h"
#include "pet/reactions/Ticker.h"

#include <glm/geometric.hpp>

namespace tartlet {

void AnimationReaction::Describe(Schema<AnimationReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("animator", &AnimationReaction::animator).Required();
    schema.Field("trigger", &AnimationReaction::trigger).Required();
    schema.Field("duration", &AnimationReaction::duration);
}

// The hash is taken once here, so a trigger name changed later has no effect until the next Init.
void AnimationReaction::SpecificInit() {
    triggerHash = Animator::StringToHash(trigger);
}

void AnimationReaction::ImmediateReaction() {
    if (animator) animator->SetTrigger(triggerHash);
    if (Parent) Parent->AddReacting();
    // Falls back to this component when no collection has fired the reaction and host is still
    // empty.
    StartRoutineOn(host ? *host : static_cast<Component&>(*this), Play());
}

Routine AnimationReaction::Play() {
    // Gives the animator time to act on the trigger; read at once, its states could still be those
    // from before it.
    co_await Seconds(kSettle);
    // A duration of 0 means "measure it". The result is stored in the field, so if the state lasts
    // 0.8 s, later firings use 0.8 without measuring again.
    if (duration == 0 && animator) {
        // The state the trigger leads to; without a transition, the state it plays now.
        const auto next = animator->nextState();
        duration = next ? next->length : animator->currentState().length;
    }
    co_await Seconds(duration);
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void TooltipReaction::Describe(Schema<TooltipReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("tooltipDuration", &TooltipReaction::tooltipDuration);
    schema.Field("target", &TooltipReaction::target);
    schema.Field("textTags", &TooltipReaction::textTags);
}

void TooltipReaction::ImmediateReaction() {
    constexpr std::size_t kFewestTags = 2;  // a single entry is never shown
    // When nothing can be shown, the reaction still holds and waits out tooltipDuration, so
    // whatever follows it keeps its timing.
    if (textTags.size() >= kFewestTags && TooltipManager::inst) {
        const auto pick = engine().random().Range(0, static_cast<int>(textTags.size()));
        TooltipManager::inst->ShowTooltip(textTags[static_cast<std::size_t>(pick)], target.get(), tooltipDuration);
    }
    if (Parent) Parent->AddReacting();
    StartRoutineOn(host ? *host : static_cast<Component&>(*this), Wait());
}

Routine TooltipReaction::Wait() {
    // A timer separate from the tooltip's own, so a newer tooltip that replaces this text does not
    // delay completion.
    co_await Seconds(tooltipDuration);
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void TimePassedReaction::Describe(Schema<TimePassedReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("LocalizationKey", &TimePassedReaction::LocalizationKey);
}

void TimePassedReaction::ImmediateReaction() {
    if (!TimePassedManager::I) {
        Log::Error("TimePassedManager is missing");
        // Leaves before AddReacting, as no routine will run to release a hold.
        return;
    }
    // Sets IsPlaying before it returns, which the first check in Wait relies on.
    TimePassedManager::I->PlayEffect(LocalizationKey);
    if (Parent) Parent->AddReacting();
    StartRoutineOn(host ? *host : static_cast<Component&>(*this), Wait());
}

Routine TimePassedReaction::Wait() {
    while (TimePassedManager::I && TimePassedManager::I->IsPlaying) co_await NextFrame();
    // Reached when the caption has ended or its manager has gone, so the hold is released either
    // way.
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void CinematicReaction::Describe(Schema<CinematicReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("TargetState", &CinematicReaction::TargetState);
}

void CinematicReaction::ImmediateReaction() {
    if (!CinematicManager::I) {
        Log::Error("CinematicManager is missing");
        return;
    }
    // One hold covers both directions; Wait releases it whichever way the bars go.
    if (Parent) Parent->AddReacting();
    if (TargetState) {
        CinematicManager::I->Enable();
    } else {
        CinematicManager::I->Disable();
    }
    StartRoutineOn(host ? *host : static_cast<Component&>(*this), Wait());
}

Routine CinematicReaction::Wait() {
    while (CinematicManager::I && CinematicManager::I->IsEnabled != TargetState) co_await NextFrame();
    // If IsEnabled already equals TargetState, the loop above ends at its first check and the
    // reaction completes without waiting for the clip.
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void CameraTweenReaction::Describe(Schema<CameraTweenReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("MainCamera", &CameraTweenReaction::MainCamera);
    schema.Field("Target", &CameraTweenReaction::Target);
    schema.Field("TargetOffset", &CameraTweenReaction::TargetOffset);
    schema.Field("OrthoSize", &CameraTweenReaction::OrthoSize);
    schema.Field("ZoomSpeed", &CameraTweenReaction::ZoomSpeed);
    schema.Field("UseTime", &CameraTweenReaction::UseTime);
    schema.Field("MaxSpeed", &CameraTweenReaction::MaxSpeed);
    schema.Field("PositionThreshold", &CameraTweenReaction::PositionThreshold);
    schema.Field("MaxTime", &CameraTweenReaction::MaxTime);
    schema.Operation("Complete", &CameraTweenReaction::Complete);
}

void CameraTweenReaction::SpecificInit() {
    // Chosen once at Init: a main camera that changes later is not picked up.
    camera_ = MainCamera ? MainCamera.get() : Camera::main();
    if (!Target) Log::Error("CameraTweenReaction: Target is not set. Tween will be skipped.");
}

void CameraTweenReaction::ImmediateReaction() {
    if (!Target || !camera_ || !Ticker::inst) {
        // Completes without moving, so reactions chained to OnComplite still run. No hold, block
        // or Ticker entry has been taken yet.
        OnComplite.Invoke();
        return;
    }
    if (Parent) Parent->AddReacting();
    Ticker::inst->AddReaction(*this);
    // The mode, start and goal are fixed at the firing, so a target that moves afterwards is not
    // followed.
    useTime_ = UseTime;
    start_ = camera_->object().position();
    const glm::vec3 goal = Target->position() + TargetOffset;
    // With the target at (4, 2, 0), an offset of (0, 1, 0) and the camera at z -10, the goal is
    // (4, 3, -10).
    end_ = {goal.x, goal.y, start_.z};  // the camera keeps its depth
    startTime_ = engine().time().unscaledTime;
    endTime_ = startTime_ + MaxTime;
    // Complete gives back this block, the Ticker entry and the hold, so a move has to end through
    // it.
    InputBlocker::AddBlock(this);
}

void CameraTweenReaction::Tick(float deltaTime) {
    if (!camera_) return;
    // Closes a share of the remaining gap each frame: from size 5 towards 3 with ZoomSpeed 2 and a
    // 0.1 s frame, the share is 0.2 and the size becomes 4.6. Capping the share at 1 prevents
    // overshoot on long frames. Only the position decides when the move ends, not the zoom.
    camera_->orthographicSize(camera_->orthographicSize() +
                              (OrthoSize - camera_->orthographicSize()) * std::min(1.0f, ZoomSpeed * deltaTime));
    Object& moving = camera_->object();
    if (useTime_) {
        const double now = engine().time().unscaledTime;
        if (now > endTime_) {
            // The last fraction before the end is usually below 1, so the camera is put exactly on
            // the goal.
            moving.position(end_);
            Complete();
            return;
        }
        // Subtracts in double and narrows only the ratio, which keeps precision when the clock is
        // large. Starting at 10 s with MaxTime 2, the time 10.5 gives 0.25.
        const float fraction = static_cast<float>((now - startTime_) / (endTime_ - startTime_));
        moving.position(start_ + (end_ - start_) * fraction);
        return;
    }
    const glm::vec3 at = moving.position();
    // MaxTime plays no part in this mode. With MaxSpeed 0.5 and a threshold of 0.01, a distance of
    // 1.2 goes to 0.7, 0.2 and then 0, and the following step completes.
    const float distance = glm::distance(at, end_);
    if (distance < PositionThreshold) {
        Complete();
        return;
    }
    // A distance a frame, not a speed: the move takes as many frames at any frame rate.
    moving.position(distance <= MaxSpeed ? end_ : at + (end_ - at) / distance * MaxSpeed);
}

// Ends the move from Tick or, as a registered operation, from the scene; called midway, it leaves
// the camera where it is. OnComplite comes last, so listeners find the hold, the Ticker entry and
// the input block already released.
void CameraTweenReaction::Complete() {
    if (Parent) Parent->RemoveReacting();
    if (Ticker::inst) Ticker::inst->RemoveReaction(*this);
    InputBlocker::RemoveBlock(this);
    OnComplite.Invoke();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::AnimationReaction, "AnimationReaction")
TARTLET_COMPONENT_NAMED(tartlet::TooltipReaction, "TooltipReaction")
TARTLET_COMPONENT_NAMED(tartlet::TimePassedReaction, "TimePassedReaction")
TARTLET_COMPONENT_NAMED(tartlet::CinematicReaction, "CinematicReaction")
TARTLET_COMPONENT_NAMED(tartlet::CameraTweenReaction, "CameraTweenReaction")
