#pragma once
// Steps the delayed reactions that need a call every frame (a camera tween), in the order they
// registered. One per room; the latest created is `inst`. An entry that leaves during its own step
// lets the next one move into its place, which is then stepped from the next frame.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class DelayedReaction;

class Ticker : public Component {
public:
    static void Describe(Schema<Ticker>& schema);

    static inline Ref<Ticker> inst;

    /// Appends; a reaction added twice is stepped twice.
    void AddReaction(DelayedReaction& reaction);
    /// Removes the first occurrence.
    void RemoveReaction(DelayedReaction& reaction);
    std::size_t count() const { return reactions_.size(); }

protected:
    void OnCreated() override { inst = this; }
    void OnFrame() override;

private:
    std::vector<Ref<DelayedReaction>> reactions_;
    float delta_ = 0;
};

}  // namespace tartlet
