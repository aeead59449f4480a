#include "core/fx/EffectProc.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

#include <map>

namespace Fx {
namespace {

constexpr const char* kAddEffectMessage = "AddEffect";

// A message carries a number, not an effect: the effect waits here under a number for the
// duration of the send. Sends may nest (a runner's Reset may post again), so numbers are unique.
struct PostedEffects {
    std::map<int, EffectPtr> waiting;
    int next = 1;
};

PostedEffects& Posted() {
    static PostedEffects posted;
    return posted;
}

}  // namespace

void EffectProc::Describe(tartlet::Schema<EffectProc>& schema) {
    schema.Field("unscaled", &EffectProc::unscaled);
    schema.Operation("AddEffect", &EffectProc::AddPostedEffect);
    schema.Operation("DoneEffects", &EffectProc::DoneEffects);
    schema.Operation("ClearEffects", &EffectProc::ClearEffects);
    schema.Operation("Reset", &EffectProc::Reset);
}

void EffectProc::AddEffect(EffectPtr fx) {
    effects_.push_back(std::move(fx));
}

void EffectProc::UpdateEffects(float dt) {
    std::size_t i = 0;
    while (i < effects_.size()) {
        // Held by value: a completion callback may append to the list and move its storage.
        EffectPtr fx = effects_[i];
        fx->Update(dt);
        if (fx->isComplete()) {
            if (i < effects_.size() && effects_[i] == fx) effects_.erase(effects_.begin() + static_cast<long>(i));
        } else if (fx->isNext) {
            ++i;
        } else {
            break;
        }
    }
}

void EffectProc::DoneEffects() {
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        EffectPtr fx = effects_[i];
        fx->Done();
    }
    effects_.clear();
}

void EffectProc::OnFrame() {
    const tartlet::Time& time = engine().time();
    UpdateEffects(unscaled ? time.unscaledDeltaTime : time.deltaTime);
}

void EffectProc::SendAddEffect(tartlet::Object& object, EffectPtr fx) {
    PostedEffects& posted = Posted();
    const int parcel = posted.next++;
    posted.waiting.emplace(parcel, std::move(fx));
    object.SendMessage(kAddEffectMessage, parcel);
    posted.waiting.erase(parcel);
}

void EffectProc::AddPostedEffect(int parcel) {
    PostedEffects& posted = Posted();
    auto found = posted.waiting.find(parcel);
    if (found == posted.waiting.end()) return;  // an earlier runner on the object took it
    AddEffect(std::move(found->second));
    posted.waiting.erase(found);
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::EffectProc, "EffectProc")
