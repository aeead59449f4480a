#pragma once
// The picture picker of one colour in the level settings form: two toggles, variant 0 and
// variant 1, that exclude each other in the scene. The form reads the chosen variant into the
// level's `jewelSprite<N>` on a save and sets it when the editor opens a level. A picker that
// lacks a toggle reads 0 and ignores a set.

#include "engine/core/Component.h"

namespace tartlet {
class Toggle;
}  // namespace tartlet

class UISelectJewelSprite : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UISelectJewelSprite>& schema);

    /// 1 when variant 1 is on and variant 0 is not; else 0.
    int GetActiveToggle() const;
    /// Turns variant 1 on for 1 and variant 0 on for any other value.
    void SetActiveToggle(int jewelSprite);
    void test0() { SetActiveToggle(0); }
    void test1() { SetActiveToggle(1); }

    tartlet::Ref<tartlet::Toggle> jewel0;
    tartlet::Ref<tartlet::Toggle> jewel1;
};
