// Driving tweens through time: passes, yoyo, and the timelines of sequences.
#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

/// A step that skips more whole passes of a sequence than this does not replay them.
constexpr int kMaxReplayedPasses = 1;

// Reads the start value once for the tween's whole life, so later passes and replays begin from
// the same value even after the target has moved.
void Start(TweenCore& tween) {
    if (tween.started) return;
    tween.started = true;
    if (tween.read && !tween.hasFrom) tween.from = tween.read();
}

void WriteAt(TweenCore& tween, float progress) {
    if (!tween.write) return;
    const float eased = Evaluate(tween.ease, progress);
    // The eased progress may leave [0, 1], and the mix follows: from 10 to 20 at 1.1 writes 21.
    tween.write(tween.from + (tween.to - tween.from) * eased);
}

float ChildTotal(const TweenCore& child) {
    return child.Endless() ? child.delay + child.Cycle() : child.Total();
}

/// Runs one pass of a sequence's timeline from `from` to `to` (seconds on the timeline).
void RunPass(TweenCore& sequence, float from, float to, bool backward, const CallbackRunner& fire) {
    if (!backward) {
        for (const TweenCore::Callback& callback : sequence.callbacks) {
            // The first step of a pass includes its lower bound, so a callback at 0 fires. Later
            // steps exclude it: one at 0.5 fires in the step 0 to 0.5 and not again in 0.5 to 1.
            const bool reached = sequence.passFresh ? callback.at >= from : callback.at > from;
            if (reached && callback.at <= to) fire(callback.call);
        }
        for (TweenCore::Placed& placed : sequence.children) {
            TweenCore& child = *placed.tween;
            const float local = to - placed.at;
            if (local < 0 || placed.progress == TweenCore::Progress::Done || child.dead) continue;
            // A child whose objects are gone drops out without callbacks, and the rest of the
            // sequence runs on.
            if (!child.Alive()) {
                child.dead = true;
                continue;
            }
            placed.progress = TweenCore::Progress::Running;
            if (GoTo(child, std::min(local, ChildTotal(child)), fire)) {
                placed.progress = TweenCore::Progress::Done;
                if (child.onComplete) fire(child.onComplete);
            }
        }
    } else {
        // Goes from last to first, so that where two children move the same property the earlier
        // one writes last and its start value remains.
        for (auto it = sequence.children.rbegin(); it != sequence.children.rend(); ++it) {
            TweenCore& child = *it->tween;
            const float total = ChildTotal(child);
            const float local = to - it->at;
            if (local >= total || it->progress == TweenCore::Progress::Done || child.dead) continue;
            if (!child.Alive()) {
                child.dead = true;
                continue;
            }
            it->progress = TweenCore::Progress::Running;
            // GoTo writes nothing before the delay has passed; holding the time at the delay makes
            // it write the child's start value.
            GoTo(child, std::max(local, child.delay), fire);
            if (local <= 0) it->progress = TweenCore::Progress::Done;
        }
    }
    sequence.passTime = to;
    sequence.passFresh = false;
}

void BeginPass(TweenCore& sequence, long pass, bool backward) {
    sequence.pass = pass;
    sequence.passBackward = backward;
    sequence.passTime = backward ? sequence.length : 0;
    sequence.passFresh = true;
    // Lets the children run again; their `started` flags stay, so they keep the start values they
    // read first.
    for (TweenCore::Placed& placed : sequence.children) placed.progress = TweenCore::Progress::Waiting;
}

/// Brings a sequence to a place in a pass, finishing the pass before when the pass changed.
void SequenceGoTo(TweenCore& sequence, long pass, float within, bool backward, const CallbackRunner& fire) {
    const float position = backward ? sequence.length - within : within;
    if (pass != sequence.pass) {
        // The old pass is run to its end first, so what was left of it still happens: the end
        // values and, on a forward pass, the remaining callbacks.
        if (sequence.pass >= 0) {
            RunPass(sequence, sequence.passTime, sequence.passBackward ? 0 : sequence.length, sequence.passBackward,
                    fire);
        }
        // Passes skipped whole in one step are not replayed, beyond the one before this.
        if (pass - sequence.pass > 1 + kMaxReplayedPasses || sequence.pass < 0) {
            // From pass 2, going to pass 4 replays 3 in full, while going to pass 5 starts it at
            // once without 3 and 4. The very first call, with the pass at -1, also starts
            // directly.
            BeginPass(sequence, pass, backward);
        } else if (pass - sequence.pass > 1) {
            const bool between = sequence.loopType == LoopType::Yoyo && ((pass - 1) % 2 == 1);
            BeginPass(sequence, pass - 1, between);
            RunPass(sequence, sequence.passTime, between ? 0 : sequence.length, between, fire);
            BeginPass(sequence, pass, backward);
        } else {
            BeginPass(sequence, pass, backward);
        }
    }
    RunPass(sequence, sequence.passTime, position, backward, fire);
}

}  // namespace

bool TweenCore::Alive() const {
    if (target && !HandleTable::Resolve(target)) return false;
    if (written && !HandleTable::Resolve(written)) return false;
    if (owner && !HandleTable::Resolve(owner)) return false;
    return true;
}

bool GoTo(TweenCore& tween, float time, const CallbackRunner& fire) {
    const float local = time - tween.delay;
    if (local < 0) return false;
    Start(tween);
    const float cycle = tween.Cycle();
    const long count = tween.Endless() ? 0 : std::max(tween.loops, 1);
    long pass = 0;
    float within = 0;
    bool finished = false;
    // Avoids dividing by a zero cycle: a finite tween is finished at once, an endless one stays in
    // pass 0 and does not finish.
    if (cycle <= 0) {
        pass = tween.Endless() ? 0 : count - 1;
        finished = !tween.Endless();
    } else if (!tween.Endless() && local >= cycle * static_cast<float>(count)) {
        // The end is held as the full last pass. With a cycle of 2 and 3 loops, 6 seconds give
        // pass 2 with 2 within, where the division below would give pass 3 with 0, the start
        // again.
        pass = count - 1;
        within = cycle;
        finished = true;
    } else {
        pass = static_cast<long>(std::floor(local / cycle));
        within = local - static_cast<float>(pass) * cycle;
    }
    const bool backward = tween.loopType == LoopType::Yoyo && pass % 2 == 1;
    if (tween.isSequence) {
        const float progress = cycle > 0 ? Evaluate(tween.ease, within / cycle) * cycle : 0.0f;
        SequenceGoTo(tween, pass, progress, backward, fire);
    } else {
        const float progress = cycle > 0 ? within / cycle : 1.0f;
        // The progress is mirrored before easing, so the way back retraces the same curve.
        WriteAt(tween, backward ? 1 - progress : progress);
    }
    return finished;
}

void GoToEnd(TweenCore& tween, const CallbackRunner& fire) {
    // The call may come before the delay has passed, when no start value has been read yet.
    Start(tween);
    if (!tween.Endless()) {
        GoTo(tween, tween.Total(), fire);
        return;
    }
    const float cycle = tween.Cycle();
    const float local = std::max(0.0f, tween.elapsed - tween.delay);
    const long pass = cycle > 0 ? static_cast<long>(std::floor(local / cycle)) : 0;
    const bool backward = tween.loopType == LoopType::Yoyo && pass % 2 == 1;
    if (tween.isSequence) {
        SequenceGoTo(tween, pass, cycle, backward, fire);
    } else {
        WriteAt(tween, backward ? 0.0f : 1.0f);
    }
}

}  // namespace tartlet
