#pragma once
// The loading screen's art, a data asset (data/core/LoadData.yaml): the bonus pictures of which
// one shows on a switch from the map, a transparent picture that blanks an image, the start-up
// backgrounds, and the background and character art of switches from a level.

#include "engine/data/Schema.h"
#include "engine/render/Sprites.h"

#include <vector>

namespace tartlet {

class Random;

struct LoadData {
    static void Describe(Schema<LoadData>& schema);

    /// A uniformly random bonus picture; none when there are none.
    SpriteRef GetRandomSprite(Random& random) const;

    std::vector<SpriteRef> sprites;
    SpriteRef clear;
    SpriteRef main;
    SpriteRef main2;  // optional
    SpriteRef game;
    SpriteRef tolvFon;
    SpriteRef tolv;
};

}  // namespace tartlet
