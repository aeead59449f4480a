#include "meta/map/UIMainMenu.h"

#include "engine/data/Readers.h"

namespace tartlet {

void UIMainMenu::Describe(Schema<UIMainMenu>& schema) {
    schema.Field("Comics", &UIMainMenu::Comics);
    schema.Operation("OnPlayClick", &UIMainMenu::OnPlayClick);
}

void UIMainMenu::OnPlayClick() {
    if (Comics) Comics->Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMainMenu, "UIMainMenu")
