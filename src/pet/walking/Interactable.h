#pragma once
// A spot of the room that the walker goes to, and the named points it may start at. A spot's
// count rises when its thing is tapped and falls when the walker arrives, which raises the spot's
// OnComplite for the room's reactions and conditions; `ReactingIntensity` is 1 while it counts
// and fades to 0 in half a second after. `interactionLocation` is where the walker stands on
// arrival and which way it then faces (its local Euler z).

#include "engine/core/Component.h"
#include "pet/reactions/SceneEvent.h"

#include <string>

namespace tartlet {

class Interactable : public Component {
public:
    static void Describe(Schema<Interactable>& schema);
    static constexpr float kFadePerSecond = 2;

    void AddReacting();
    void RemoveReacting();
    bool Reacting() const { return reactingCount_ > 0; }
    int reactingCount() const { return reactingCount_; }
    /// The walker arrived: the count falls, then OnComplite.
    void Interact();

    Ref<Object> interactionLocation;
    float ReactingIntensity = 0;
    SceneEvent OnComplite;

protected:
    void OnFrame() override;

private:
    int reactingCount_ = 0;
};

/// A named point for the walker to start at; the enabled ones are listed in the order enabled.
class StartingPosition : public Component {
public:
    static void Describe(Schema<StartingPosition>& schema);
    /// The first enabled point of that exact name, or none.
    static Object* FindStartingPosition(const std::string& pointName);

    std::string startingPointName;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tartlet
