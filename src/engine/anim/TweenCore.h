#pragma once
// The state of one tween, private to the Tweens service. A tween is a value tween (it reads its
// start value once, when its delay has passed, and writes an eased mix each step) or a sequence
// (a timeline of child tweens and callbacks). Both are driven by GoTo: "be where you are `time`
// seconds after you were made", which a sequence also uses to drive its children.

#include "engine/anim/Tween.h"

#include <glm/vec4.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace tartlet {

struct TweenCore {
    std::uint64_t id = 0;
    bool isSequence = false;

    // What it moves. `written` must live for the tween to run; `target` is the object that
    // KillOf finds it by. Either may be none.
    HandleId target;
    HandleId written;
    HandleId owner;
    std::function<glm::vec4()> read;
    std::function<void(const glm::vec4&)> write;
    glm::vec4 from{0};
    glm::vec4 to{0};
    bool hasFrom = false;

    // When.
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    float elapsed = 0;  // seconds since made, delay included (tweens outside sequences)
    bool started = false;
    bool inSequence = false;
    bool dead = false;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Sequences.
    enum class Progress { Waiting, Running, Done };
    struct Placed {
        float at = 0;
        std::unique_ptr<TweenCore> tween;
        Progress progress = Progress::Waiting;
    };
    struct Callback {
        float at = 0;
        std::function<void()> call;
    };
    std::vector<Placed> children;  // by start time
    std::vector<Callback> callbacks;
    float length = 0;     // the timeline's end
    float lastStart = 0;  // where the last placed tween starts, for Join
    long pass = -1;       // the pass in progress
    bool passBackward = false;
    float passTime = 0;  // where on the timeline that pass is
    bool passFresh = true;

    float Cycle() const { return isSequence ? length : duration; }
    bool Endless() const { return loops < 0; }
    float Total() const {
        return Endless() ? std::numeric_limits<float>::infinity() : delay + Cycle() * static_cast<float>(loops);
    }
    /// Its target, written object and owner all still live.
    bool Alive() const;
};

/// Brings a tween to `time` seconds after it was made; true when it has finished. `fire` calls
/// a callback of a sequence, guarded.
using CallbackRunner = std::function<void(const std::function<void()>&)>;
bool GoTo(TweenCore& tween, float time, const CallbackRunner& fire);
/// Brings a tween to the end of its last pass (or of the pass in progress, when endless).
void GoToEnd(TweenCore& tween, const CallbackRunner& fire);

}  // namespace tartlet
