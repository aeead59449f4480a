#pragma once
// Handles to tweens that the Tweens service runs. A handle is a small value: copy it, keep it,
// call it after its tween has ended (it then does nothing and reads as ended). Settings chain:
//
//   tweens.Scale(card, 1.1f, 0.15f).Easing(Ease::OutBack).Loops(2, LoopType::Yoyo).OnComplete([] {...});
//
// Settings apply before the tween starts; a tween starts (and reads its start value) when its
// delay has passed, so tweens made one after another on the same object chain naturally.

#include "engine/anim/Easing.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>

namespace tartlet {

class Tweens;
struct TweenCore;

enum class LoopType {
    Restart,  // each pass runs from the start value to the end value
    Yoyo,     // passes alternate forward and back
};

class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;

    /// Still running (or waiting for its delay, or paused).
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds of one pass, and of all passes with the delay (-1 when endless).
    float Duration() const;
    float TotalDuration() const;
    /// Seconds since it was made, delay included.
    float Elapsed() const;

    Tween& Easing(Ease ease);
    Tween& Delay(float seconds);
    /// How many passes (kEndless: until killed), and how a pass follows the one before.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, also while the time scale is 0.
    Tween& Unscaled(bool unscaled = true);
    /// Called once when the last pass ends, or on Kill(true).
    Tween& OnComplete(std::function<void()> callback);
    /// Called once when the tween goes, whichever way: completed or killed.
    Tween& OnKill(std::function<void()> callback);
    /// Ends quietly (no callbacks) once `owner` is destroyed, as it does with its target; for
    /// callbacks and setters that reach into a component.
    Tween& Owner(const Handled& owner);
    /// The start value, instead of the value the target has when the tween starts.
    Tween& From(float value);
    Tween& From(const glm::vec2& value);
    Tween& From(const glm::vec3& value);
    Tween& From(const glm::vec4& value);

    void Pause();
    void Play();
    /// Ends it now. With `complete`, it first jumps to its end values and calls OnComplete.
    /// OnKill follows either way.
    void Kill(bool complete = false);

    std::uint64_t id() const { return id_; }
    bool operator==(const Tween& other) const { return id_ == other.id_; }

protected:
    friend class Tweens;
    Tween(Tweens* service, std::uint64_t id) : service_(service), id_(id) {}
    /// The running tween, or nullptr once it has ended.
    TweenCore* Core() const;

    Tweens* service_ = nullptr;
    std::uint64_t id_ = 0;
};

/// A tween made of tweens on a timeline. A tween placed in a sequence is run by it alone; kill
/// the sequence, not the tweens in it. Callbacks in a sequence fire on its forward passes.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    /// Places a tween after everything placed so far.
    TweenSequence& Append(const Tween& tween);
    /// Places a tween at the start of the one placed last, to run alongside it.
    TweenSequence& Join(const Tween& tween);
    /// Places a tween at a time of its own.
    TweenSequence& Insert(float at, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class Tweens;
    TweenSequence(Tweens* service, std::uint64_t id) : Tween(service, id) {}
};

}  // namespace tartlet
