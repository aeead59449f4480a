/*
 * Calls Tick on each registered reaction once a frame, while allowing reactions to join or leave
 * from inside their own step.
 */
#include "pet/reactions/Ticker.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "pet/reactions/Reaction.h"

#include <algorithm>

namespace tartlet {

void Ticker::Describe(Schema<Ticker>& schema) {}

void Ticker::AddReaction(DelayedReaction& reaction) {
    reactions_.emplace_back(&reaction);
}

void Ticker::RemoveReaction(DelayedReaction& reaction) {
    auto found =
        std::ranges::find_if(reactions_, [&](const Ref<DelayedReaction>& entry) { return entry.get() == &reaction; });
    if (found != reactions_.end()) reactions_.erase(found);
}

void Ticker::OnFrame() {
    delta_ = engine().time().deltaTime;
    // Uses an index and rereads the size because Tick may add or erase entries, which would
    // invalidate iterators. One appended during the loop is stepped in the same frame.
    for (std::size_t i = 0; i < reactions_.size(); ++i) {
        // The local copy stays valid if the slot is moved or erased during Tick; empty references
        // are skipped but keep their place.
        if (Ref<DelayedReaction> entry = reactions_[i]) entry->Tick(delta_);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Ticker, "Ticker")
