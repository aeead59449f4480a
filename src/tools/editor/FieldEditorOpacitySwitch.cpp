// Sprites that show only in the editor, or only in play.
#include "tools/editor/FieldEditorOpacitySwitch.h"

#include "board/GameField.h"
#include "engine/core/Object.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/logic/Match3Logic.h"

// Lets the scene data set two switches and, once at start, applies one of them to the sprite
// renderer on the same object.
void FieldEditorOpacitySwitch::Describe(tartlet::Schema<FieldEditorOpacitySwitch>& schema) {
    schema.Field("EnabledInEditor", &FieldEditorOpacitySwitch::EnabledInEditor);
    schema.Field("EnabledInGame", &FieldEditorOpacitySwitch::EnabledInGame);
}
TARTLET_COMPONENT(FieldEditorOpacitySwitch)
TARTLET_COMPONENT(EditInIsolation)

void FieldEditorOpacitySwitch::OnStarted() {
    auto* sprite = object().GetComponent<tartlet::SpriteRenderer>();
    if (!sprite) return;
    const Match3::Match3Logic* logic = Match3::Match3Logic::inst.get();
    const GameField* view = logic ? logic->object().GetComponent<GameField>() : nullptr;
    // With no rules engine running, or no GameField on its object, view is null and EnabledInGame
    // decides.
    sprite->enabled(view && view->isEdit() ? EnabledInEditor : EnabledInGame);
}
