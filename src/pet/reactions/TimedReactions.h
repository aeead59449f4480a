#pragma once
// The room's reactions that last: a pet clip (by trigger, for its length), a tooltip, the
// "some time later" caption, the cinematic bars and a camera move. Each holds its collection busy
// from its action to its end and then raises OnComplite. The camera move steps through the Ticker
// and counts an input block while it moves.

#include "pet/reactions/Reaction.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace tartlet {

class Animator;
class Camera;

class AnimationReaction : public DelayedReaction {
public:
    static void Describe(Schema<AnimationReaction>& schema);
    static constexpr float kSettle = 0.01f;  // seconds for the trigger to start its transition

    Ref<Animator> animator;
    std::string trigger;
    int triggerHash = 0;
    float duration = 0;  // seconds; 0: the length of the state the trigger leads to, found once

protected:
    void SpecificInit() override;
    void ImmediateReaction() override;

private:
    Routine Play();
};

class TooltipReaction : public DelayedReaction {
public:
    static void Describe(Schema<TooltipReaction>& schema);

    float tooltipDuration = 1;  // seconds
    Ref<Object> target;
    /// One is shown at random; it takes two or more for anything to show.
    std::vector<std::string> textTags;

protected:
    void ImmediateReaction() override;

private:
    Routine Wait();
};

class TimePassedReaction : public DelayedReaction {
public:
    static void Describe(Schema<TimePassedReaction>& schema);
    std::string LocalizationKey = "DefaultTimePassedReactionKey";

protected:
    void ImmediateReaction() override;

private:
    Routine Wait();
};

class CinematicReaction : public DelayedReaction {
public:
    static void Describe(Schema<CinematicReaction>& schema);
    bool TargetState = true;

protected:
    void ImmediateReaction() override;

private:
    Routine Wait();
};

class CameraTweenReaction : public DelayedReaction {
public:
    static void Describe(Schema<CameraTweenReaction>& schema);

    void Tick(float deltaTime) override;
    void Complete();

    Ref<Camera> MainCamera;  // none: the scene's main camera
    Ref<Object> Target;
    glm::vec3 TargetOffset{0};
    float OrthoSize = 4;
    float ZoomSpeed = 2;  // blend a second
    bool UseTime = false;
    float MaxSpeed = 0.5f;  // units a frame, when not timed
    float PositionThreshold = 0.05f;
    float MaxTime = 1;  // seconds of real time

protected:
    void SpecificInit() override;
    void ImmediateReaction() override;

private:
    Camera* camera_ = nullptr;
    glm::vec3 start_{0}, end_{0};
    double startTime_ = 0, endTime_ = 0;
    bool useTime_ = false;
};

}  // namespace tartlet
