/*
 * Moves an effect's clock and turns the time into eased progress. The first Update calls the
 * virtual Start, and Done reaches it through Update(0), so the target is settled before any value
 * is applied.
 */
#include "core/fx/Effect.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace Fx {

Effect::Effect(tartlet::Object* target, float time) : target_(target), totalLifeTime_(time) {}

void Effect::Start() {
    if (targetName.empty()) return;
    tartlet::Object* from = target_.get();
    if (!from) return;
    for (const auto& child : from->children()) {
        if (child->name() == targetName) {
            target_ = child.get();
            return;
        }
    }
}

void Effect::Update(float dt) {
    if (!isStart) {
        Start();
        isStart = true;
    }
    lifeTime_ += dt;
    if (loopType == LoopType::Once) {
        lifeTime_ = std::max(0.0f, std::min(lifeTime_, totalLifeTime_));
        if (lifeTime_ >= totalLifeTime_ && onComplete) onComplete();
    } else if (lifeTime_ > totalLifeTime_) {
        lifeTime_ -= totalLifeTime_;
        ++repeat;
    }
}

void Effect::Done() {
    lifeTime_ = totalLifeTime_;
    Update(0);
}

bool Effect::isComplete() const {
    return loopType == LoopType::Once && lifeTime_ >= totalLifeTime_;
}

float Effect::coef() const {
    if (isComplete()) return 1;
    // A Once effect of zero length has already returned 1, so this keeps looping ones from
    // dividing by zero.
    float ratio = totalLifeTime_ == 0 ? 1 : lifeTime_ / totalLifeTime_;
    // repeat starts at 1, so the first pass runs forwards; on pass 2 a ratio of 0.25 becomes 0.75
    // before easing.
    if (loopType == LoopType::PingPong && repeat % 2 == 0) ratio = 1 - ratio;
    return transitionFunction(ratio);
}

}  // namespace Fx
