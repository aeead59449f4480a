#pragma once
// A list of reactions fired together (bound in the scene: an interactable's completion, a button,
// a condition collection). It is busy while a reaction holds it, and its reacting intensity is 1
// then and fades to 0 over half a second after. Reactions are child components of the room.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class Reaction;

class ReactionCollection : public Component {
public:
    static void Describe(Schema<ReactionCollection>& schema);

    static constexpr float kFadePerSecond = 2.0f;

    void React();
    void AddReacting();
    void RemoveReacting();
    bool Reacting() const { return reactingCount_ > 0; }

    std::vector<Ref<Reaction>> reactions;
    float ReactingIntensity = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    int reactingCount_ = 0;
};

}  // namespace tartlet
