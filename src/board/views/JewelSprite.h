#pragma once
// Chooses a piece's picture when the piece first starts: the sprite "t_matchElem" + its type from
// the asset registry, in the level's colour variant where one is drawn ("t_matchElem3_2"), else the
// plain one, else the template's own picture stays. Pooled pieces keep it (a pool per piece type).

#include "engine/core/Component.h"

#include <string>
#include <string_view>

class Jewel;

namespace tartlet {
class SpriteRenderer;
}

class JewelSprite : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<JewelSprite>& schema);

    void Init();
    /// The registry name of a piece picture in the selected level's colour variant: the last digit
    /// k picks jewelSprite k (0 for 7, 8 and 9); variant 0 is the name + "_"; "" for no digit.
    static std::string VariantName(std::string_view name);

    tartlet::Ref<tartlet::SpriteRenderer> spriteRender;

protected:
    void OnCreated() override;
    void OnStarted() override { Init(); }

private:
    tartlet::Ref<Jewel> jewel;
};
