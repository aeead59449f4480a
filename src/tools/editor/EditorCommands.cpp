// Passing the bars' and palette's calls to the editor.
#include "tools/editor/EditorCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tools/dev/SendEmail.h"
#include "tools/editor/EditorField.h"
#include "tools/editor/UIEditListPanels.h"
#include "tools/editor/UILevelPanel.h"
#include "tools/editor/UISettingLevelPanel.h"

// Gives the editor scene's buttons one target. Most operations go straight to the current
// EditorField and do nothing when there is none. The Show operations instead switch between cards
// lying over the palette, and each first calls ShowPalette, so at most one of them is left open.
// Operations are registered under text names, which do not follow when a method is renamed.
void EditorCommands::Describe(tartlet::Schema<EditorCommands>& schema) {
    schema.Operation("OnSelectJewel", &EditorCommands::OnSelectJewel);
    schema.Operation("OnSelectWind", &EditorCommands::OnSelectWind);
    schema.Operation("OnSelectFlag", &EditorCommands::OnSelectFlag);
    schema.Operation("OnSelectFlagAdditional", &EditorCommands::OnSelectFlagAdditional);
    schema.Operation("OnSelectChapter", &EditorCommands::OnSelectChapter);
    schema.Operation("OnDelSelect", &EditorCommands::OnDelSelect);
    schema.Operation("OnSelectSpecial", &EditorCommands::OnSelectSpecial);
    schema.Operation("OnSelectEnterPoint", &EditorCommands::OnSelectEnterPoint);
    schema.Operation("OnSelectEnterPointDestroy", &EditorCommands::OnSelectEnterPointDestroy);
    schema.Operation("OnSelectPortalId", &EditorCommands::OnSelectPortalId);
    schema.Operation("IsDRAG", &EditorCommands::IsDRAG);
    schema.Operation("ResetField", &EditorCommands::ResetField);
    schema.Operation("Save", &EditorCommands::Save);
    schema.Operation("PlayGame", &EditorCommands::PlayGame);
    schema.Operation("ResizeField", &EditorCommands::ResizeField);
    schema.Operation("OnClearDown", &EditorCommands::OnClearDown);
    schema.Operation("FillField", &EditorCommands::FillField);
    schema.Operation("ResetSave", &EditorCommands::ResetSave);
    schema.Operation("OnClickNextLevel", &EditorCommands::OnClickNextLevel);
    schema.Operation("OnClickPrevLevel", &EditorCommands::OnClickPrevLevel);
    schema.Operation("OnClickPlusChapter", &EditorCommands::OnClickPlusChapter);
    schema.Operation("ShowForm", &EditorCommands::ShowForm);
    schema.Operation("ShowLevels", &EditorCommands::ShowLevels);
    schema.Operation("ShowSteps", &EditorCommands::ShowSteps);
    schema.Operation("ShowScreens", &EditorCommands::ShowScreens);
    schema.Operation("ShowUpload", &EditorCommands::ShowUpload);
    schema.Operation("ShowPalette", &EditorCommands::ShowPalette);
}
TARTLET_COMPONENT(EditorCommands)

void EditorCommands::OnSelectJewel(int value) {
    if (EditorField::inst) EditorField::inst->OnSelectJewel(value);
}

// The value goes on unchecked; its meaning and range are EditorField's concern.
void EditorCommands::OnSelectWind(int value) {
    if (EditorField::inst) EditorField::inst->OnSelectWind(value);
}

void EditorCommands::OnSelectFlag(int value) {
    if (EditorField::inst) EditorField::inst->OnSelectFlag(value);
}

void EditorCommands::OnSelectFlagAdditional(int value) {
    if (EditorField::inst) EditorField::inst->OnSelectFlagAdditional(value);
}

void EditorCommands::OnSelectChapter(int value) {
    if (EditorField::inst) EditorField::inst->OnSelectChapter(value);
}

void EditorCommands::OnDelSelect() {
    if (EditorField::inst) EditorField::inst->OnDelSelect();
}

void EditorCommands::OnSelectSpecial() {
    if (EditorField::inst) EditorField::inst->OnSelectSpecial();
}

void EditorCommands::OnSelectEnterPoint() {
    if (EditorField::inst) EditorField::inst->OnSelectEnterPoint();
}

void EditorCommands::OnSelectEnterPointDestroy() {
    if (EditorField::inst) EditorField::inst->OnSelectEnterPointDestroy();
}

void EditorCommands::OnSelectPortalId() {
    if (EditorField::inst) EditorField::inst->OnSelectPortalId();
}

void EditorCommands::IsDRAG() {
    if (EditorField::inst) EditorField::inst->IsDRAG();
}

void EditorCommands::ResetField() {
    if (EditorField::inst) EditorField::inst->ResetField();
}

// The result of the save is dropped here. SendEmail::Mail calls EditorField directly because it
// must know whether the save worked.
void EditorCommands::Save() {
    if (EditorField::inst) EditorField::inst->Save();
}

void EditorCommands::PlayGame() {
    if (EditorField::inst) EditorField::inst->PlayGame();
}

void EditorCommands::ResizeField() {
    if (EditorField::inst) EditorField::inst->ResizeField();
}

void EditorCommands::OnClearDown() {
    if (EditorField::inst) EditorField::inst->OnClearDown();
}

void EditorCommands::FillField() {
    if (EditorField::inst) EditorField::inst->FillField();
}

void EditorCommands::ResetSave() {
    if (EditorField::inst) EditorField::inst->ResetSave();
}

void EditorCommands::OnClickNextLevel() {
    if (EditorField::inst) EditorField::inst->OnClickNextLevel();
}

void EditorCommands::OnClickPrevLevel() {
    if (EditorField::inst) EditorField::inst->OnClickPrevLevel();
}

void EditorCommands::OnClickPlusChapter() {
    if (EditorField::inst) EditorField::inst->OnClickPlusChapter();
}

// The order matters: ShowPalette hides this same settings panel, so Show has to come after it.
void EditorCommands::ShowForm() {
    ShowPalette();
    if (UISettingLevelPanel::inst) UISettingLevelPanel::inst->Show();
}

namespace {

/// The editor's cards over the palette; they start inactive, so they are found with the inactive.
template <typename Card>
tartlet::Object* CardOf(tartlet::Engine& engine) {
    // The `true` includes inactive objects. Without it a card could not be found before its first
    // opening, nor after ShowPalette has just closed it.
    Card* card = engine.FindObjectOfType<Card>(true);
    // A scene without this card gives null, which the callers skip.
    return card ? &card->object() : nullptr;
}

}  // namespace

// Returns to the bare palette and is also the first step of every other Show operation. All four
// cards are looked up before the first is closed, so closing one cannot affect finding the others.
void EditorCommands::ShowPalette() {
    // The list panels write their rows back as they close.
    for (tartlet::Object* card : {CardOf<UILevelPanel>(engine()), CardOf<UIEditStepsPanel>(engine()),
                                  CardOf<UIEditDisplaysPanel>(engine()), CardOf<SendEmail>(engine())}) {
        if (card) card->SetActive(false);
    }
    // The settings panel is reached through its own `inst` and closed by its Hide, not by
    // switching an object off as the cards are.
    if (UISettingLevelPanel::inst) UISettingLevelPanel::inst->Hide();
}

// Closing comes first so that rows edited in another card are written back before this one opens.
// If the level list is already open, it is switched off and on again.
void EditorCommands::ShowLevels() {
    ShowPalette();
    if (tartlet::Object* card = CardOf<UILevelPanel>(engine())) card->SetActive(true);
}

// Does nothing beyond closing the others when the scene has no steps card.
void EditorCommands::ShowSteps() {
    ShowPalette();
    if (tartlet::Object* card = CardOf<UIEditStepsPanel>(engine())) card->SetActive(true);
}

void EditorCommands::ShowScreens() {
    ShowPalette();
    if (tartlet::Object* card = CardOf<UIEditDisplaysPanel>(engine())) card->SetActive(true);
}

// SendEmail sits on the upload card itself, so the component's object is what gets switched on.
// This only opens the form; nothing is sent until its Mail operation runs.
void EditorCommands::ShowUpload() {
    ShowPalette();
    if (tartlet::Object* card = CardOf<SendEmail>(engine())) card->SetActive(true);
}
