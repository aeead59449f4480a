#pragma once
// A target of the punching bag game: its cooldown image empties over `timeLife` seconds; pressed
// in time it counts a hit and punches the bag, otherwise the game restarts. Either way it goes.
// PanchingController creates it and sets `timeLife` and `panchingController`.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace tartlet {

class Image;
class PanchingController;

class Hit : public Component, public IPointerDown {
public:
    static void Describe(Schema<Hit>& schema);

    float cooldawnTime() const { return cooldawnTime_; }
    void cooldawnTime(float value);

    float timeLife = 1;  // seconds
    Ref<Image> cooldawn;
    Ref<PanchingController> panchingController;

    void OnPointerDown(PointerData& pointer) override { OnPressed(); }
    void OnPressed();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Routine DestroyObject();

    float cooldawnTime_ = 0;
    bool done_ = false;
};

}  // namespace tartlet
