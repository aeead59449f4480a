#include "core/loading/UICloudsHint.h"

#include "core/text/DialogMan.h"
#include "engine/ui/Text.h"

namespace tartlet {

void UICloudsHint::Describe(Schema<UICloudsHint>& schema) {
    schema.Field("dialogEnvet", &UICloudsHint::dialogEnvet);
    schema.Operation("RefreshText", &UICloudsHint::RefreshText);
}

void UICloudsHint::OnCreated() {
    text = object().GetComponentInChildren<Text>(true);
}

void UICloudsHint::RefreshText() {
    // Without the line manager the label keeps the hint written in the scene.
    if (text && DialogMan::inst()) text->text(DialogMan::inst()->GetText(dialogEnvet));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UICloudsHint, "UICloudsHint")
