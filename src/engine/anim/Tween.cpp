/*
 * Carries out the calls on tween handles: each looks up the running TweenCore through Core and
 * reads or changes it in place, or does nothing when there is none. Sequence calls also check
 * isSequence, then place children through the service or edit the callbacks and the timeline's
 * length themselves. The order of those calls matters, because `length` and `lastStart` decide
 * where the next piece goes.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenCore.h"
#include "engine/anim/Tweens.h"

#include <algorithm>

namespace tartlet {

// Each call finds the tween again by its id, so that a handle to an ended tween is harmless.
TweenCore* Tween::Core() const {
    return service_ ? service_->Get(id_) : nullptr;
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

// Only the pause flag counts, so a tween still waiting for its delay is playing too.
bool Tween::IsPlaying() const {
    TweenCore* core = Core();
    return core && !core->paused;
}

float Tween::Duration() const {
    TweenCore* core = Core();
    return core ? core->Cycle() : 0.0f;
}

float Tween::TotalDuration() const {
    TweenCore* core = Core();
    if (!core) return 0;
    // Total gives infinity for an endless tween, which is turned into -1 here. A delay of 0.5 and
    // two passes of 1 second give 2.5.
    return core->Endless() ? -1.0f : core->Total();
}

float Tween::Elapsed() const {
    TweenCore* core = Core();
    return core ? core->elapsed : 0.0f;
}

Tween& Tween::Easing(Ease ease) {
    if (TweenCore* core = Core()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (TweenCore* core = Core()) {
        core->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    if (TweenCore* core = Core()) {
        // Any negative count means endless and 0 becomes one pass: -5 gives kEndless, 0 gives 1, 3
        // stays 3.
        core->loops = count < 0 ? kEndless : std::max(count, 1);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    if (TweenCore* core = Core()) {
        core->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* core = Core()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* core = Core()) {
        core->onKill = std::move(callback);
    }
    return *this;
}

Tween& Tween::Owner(const Handled& owner) {
    if (TweenCore* core = Core()) {
        core->owner = owner.handle();
    }
    return *this;
}

Tween& Tween::From(float value) {
    return From(glm::vec4(value));
}
Tween& Tween::From(const glm::vec2& value) {
    return From(glm::vec4(value, 0, 0));
}
Tween& Tween::From(const glm::vec3& value) {
    return From(glm::vec4(value, 0));
}
Tween& Tween::From(const glm::vec4& value) {
    if (TweenCore* core = Core()) {
        core->from = value;
        // Keeps Start from replacing the value with the one read from the target.
        core->hasFrom = true;
    }
    return *this;
}

void Tween::Pause() {
    if (TweenCore* core = Core()) core->paused = true;
}

void Tween::Play() {
    if (TweenCore* core = Core()) core->paused = false;
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = Core()) service_->Kill(*core, complete);
}

// ---- sequences

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (TweenCore* core = Core(); core && core->isSequence) {
        service_->Place(*core, core->length, tween.id(), false);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (TweenCore* core = Core(); core && core->isSequence) {
        service_->Place(*core, core->lastStart, tween.id(), true);
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
    if (TweenCore* core = Core(); core && core->isSequence) {
        service_->Place(*core, std::max(0.0f, at), tween.id(), false);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (TweenCore* core = Core(); core && core->isSequence) {
        // Only the end moves; lastStart stays, so a Join after the interval still lines up with
        // the tween placed last.
        core->length += std::max(0.0f, seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (TweenCore* core = Core(); core && core->isSequence) {
        core->callbacks.push_back({core->length, std::move(callback)});
    }
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    if (TweenCore* core = Core(); core && core->isSequence) {
        at = std::max(0.0f, at);
        core->callbacks.push_back({at, std::move(callback)});
        // A pass runs to `length`, so the timeline has to reach at least as far as the callback
        // for it to fire.
        core->length = std::max(core->length, at);
    }
    return *this;
}

}  // namespace tartlet
