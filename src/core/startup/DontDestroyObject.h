#pragma once
// Keeps the app-wide root of the start-up scene alive for the whole run. The first object that
// carries this component is moved to the objects kept across scene loads; any later one (a second
// start-up scene after the no-internet retry, a scene that was tried on its own) is destroyed at
// once, so the managers under it exist exactly once.

#include "engine/core/Component.h"

namespace tartlet {

class DontDestroyObject : public Component {
public:
    static void Describe(Schema<DontDestroyObject>&) {}

    static inline Ref<DontDestroyObject> inst;

protected:
    void OnCreated() override;
};

}  // namespace tartlet
