#pragma once
// The factory tile's views: FactoryItem shows which piece the factory on its cell produces (the
// level build sets it), FactoryLamp blinks the tile's three lamps in turn, in game time, so the
// blink stops while the level is paused.

#include "engine/core/Component.h"

namespace tartlet {
class SpriteRenderer;
}

class FactoryItem : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FactoryItem>& schema);
    /// Shows the picture of the factory standing on the cell.
    void SetSprite(int itr);

    tartlet::Ref<tartlet::SpriteRenderer> jewelSprite;
};

class FactoryLamp : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FactoryLamp>& schema);
    /// One more blink beside any running one.
    void PlayLamp();

    tartlet::Ref<tartlet::Object> Lamp1, Lamp2, Lamp3;
    /// Seconds of a blink step.
    float time = 0.1f;

protected:
    void OnStarted() override;

private:
    tartlet::Routine Blink();
};
