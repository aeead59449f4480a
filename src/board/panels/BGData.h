#pragma once
// The two looks of a level panel: the background and the title plate of a normal level and of a
// hard one. The start panel, the out-of-moves offer and the leave confirmation choose by the
// selected level's hard flag.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

namespace tartlet {
class Image;
}

class BGData : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BGData>& schema);

    /// Sets both images (each when present) to the hard or the normal look.
    void Apply(bool hard, tartlet::Image* background, tartlet::Image* title) const;
    static bool SelectedLevelIsHard();

    tartlet::SpriteRef BGDefoult;
    tartlet::SpriteRef BGHard;
    tartlet::SpriteRef TitleDefault;
    tartlet::SpriteRef TitleHard;
};
