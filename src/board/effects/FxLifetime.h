#pragma once
// On a short-lived effect copy (an explosion, a flash): each time it is handed out it goes back
// to the pool `seconds` later, optionally growing from `fromScale` to `toScale` and fading out
// its sprites over that time, so that the director never has to remove it.

#include "engine/core/Component.h"

namespace Fx {

class FxLifetime : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FxLifetime>& schema);

    float seconds = 1;
    float fromScale = 1;
    float toScale = 1;
    bool fade = false;
    bool remove = true;  // false on a part of a larger effect: it only grows and fades

protected:
    void OnEnabled() override;

private:
    tartlet::Routine Live();
};

}  // namespace Fx
