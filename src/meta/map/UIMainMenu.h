#pragma once
// The intro's main menu: its play button opens the comic (UIComics).

#include "engine/core/Component.h"
#include "meta/settings/UIComics.h"

namespace tartlet {

class UIMainMenu : public Component {
public:
    static void Describe(Schema<UIMainMenu>& schema);
    void OnPlayClick();

    Ref<UIComics> Comics;
};

}  // namespace tartlet
