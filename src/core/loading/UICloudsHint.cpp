#include "core/loading/UICloudsHint.h"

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
    // TODO: a random line of `dialogEnvet` from the character-line manager once it exists; until
    // then the label keeps the hint written in the scene.
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UICloudsHint, "UICloudsHint")
