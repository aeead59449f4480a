/*
 * Runs three booster lessons of two panels each. A Show method passes its flag, item type, level
 * field and first panel to Begin, which does nothing once the flag is stored. The first Close
 * method swaps to the second panel; the second one also sets the matching toggle on the start
 * panel and ends the lesson. Both closes go through Next, which hides, shows and reports.
 */
#include "meta/tutorial/TutorUpGame.h"

#include "board/panels/UIStartLevelPanel.h"
#include "board/ui/GameUI.h"
#include "core/stats/PlayerData.h"
#include "engine/ui/Toggle.h"
#include "match3/boosters/ItemManager.h"
#include "match3/level/Level.h"
#include "meta/tutorial/UITutorialStep.h"
#include "online/Analitics.h"

namespace tartlet {
namespace {

// These are keys in the player's store: changing one makes its lesson and gift come up again for
// players who already had them.
constexpr const char* kLineFlag = "tut_step_AddLine";
constexpr const char* kBombFlag = "tut_step_AddBomb";
constexpr const char* kSuperFlag = "tut_step_AddSuper";

// Analytics step numbers of the six closes, in order line 1, line 2, bomb 1, bomb 2, super 1, super 2.
constexpr int kLineStep = 60;
constexpr int kBombStep = 62;
// The second close of a lesson reports its base plus one, here 65, so the bases must stay at least
// two apart.
constexpr int kSuperStep = 64;

/// Gives the boosters, records them for the level report and shows the first panel, once per flag.
void Begin(const char* flag, ItemType type, int Level::* given, UITutorialStep* first) {
    // Tested before anything is given, so a repeated call adds no boosters and shows no panel.
    if (Exp::PlayerData::GetBool(flag)) return;
    ItemManager::AddItem(type, TutorUpGame::kGift);
    // The member pointer picks which of the level's counters to write. The value is assigned, not
    // added, so the counter becomes 3 whatever it held.
    if (Level::current) Level::current.get()->*given = TutorUpGame::kGift;
    // Set even when the first panel is missing, since the gift has been made by then.
    Exp::PlayerData::SetBool(flag, true);
    if (first) first->Show();
}

/// The start panel's toggle of a booster; off means chosen for the start.
void ChooseOnStartPanel(Ref<Toggle> UIStartLevelPanel::* toggle) {
    if (!GameUI::current || !GameUI::current->StartLevelPanel) return;
    // The member pointer selects one toggle of the panel, which lets the three lessons share this
    // lookup.
    if (Toggle* chosen = (GameUI::current->StartLevelPanel.get()->*toggle).get()) chosen->isOn(false);
}

}  // namespace

void TutorUpGame::Describe(Schema<TutorUpGame>& schema) {
    schema.Field("AddLine_1", &TutorUpGame::AddLine_1);
    schema.Field("AddLine_2", &TutorUpGame::AddLine_2);
    schema.Field("AddBomb_1", &TutorUpGame::AddBomb_1);
    schema.Field("AddBomb_2", &TutorUpGame::AddBomb_2);
    schema.Field("AddSuper_1", &TutorUpGame::AddSuper_1);
    schema.Field("AddSuper_2", &TutorUpGame::AddSuper_2);
    schema.Operation("ShowAddLine", &TutorUpGame::ShowAddLine);
    schema.Operation("ShowAddSuper", &TutorUpGame::ShowAddSuper);
    schema.Operation("ShowAddBomb", &TutorUpGame::ShowAddBomb);
    schema.Operation("CloseAddLine_1", &TutorUpGame::CloseAddLine_1);
    schema.Operation("CloseAddLine_2", &TutorUpGame::CloseAddLine_2);
    schema.Operation("CloseAddBomb_1", &TutorUpGame::CloseAddBomb_1);
    schema.Operation("CloseAddBomb_2", &TutorUpGame::CloseAddBomb_2);
    schema.Operation("CloseAddSuper_1", &TutorUpGame::CloseAddSuper_1);
    schema.Operation("CloseAddSuper_2", &TutorUpGame::CloseAddSuper_2);
}

void TutorUpGame::OnCreated() {
    // The first instance keeps the slot; a later one neither replaces it nor clears it when
    // destroyed.
    if (!inst) inst = this;
}

void TutorUpGame::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

void TutorUpGame::ShowAddLine() {
    Begin(kLineFlag, ItemType::DoubleLine, &Level::booster_add1, AddLine_1.get());
}
void TutorUpGame::ShowAddSuper() {
    // The level's counters don't follow the order of the lessons: super uses the second and bomb
    // the third.
    Begin(kSuperFlag, ItemType::Super, &Level::booster_add2, AddSuper_1.get());
}
void TutorUpGame::ShowAddBomb() {
    Begin(kBombFlag, ItemType::DoubleBomb, &Level::booster_add3, AddBomb_1.get());
}

// A null `to` ends the lesson. The number is reported even when a panel is missing.
void TutorUpGame::Next(UITutorialStep* from, UITutorialStep* to, int analyticsStep) {
    if (from) from->Hide();
    if (to) to->Show();
    Analitics::Tutorial(analyticsStep);
}

void TutorUpGame::HideShowing() {
    for (UITutorialStep* step :
         {AddLine_1.get(), AddLine_2.get(), AddBomb_1.get(), AddBomb_2.get(), AddSuper_1.get(), AddSuper_2.get()}) {
        // Hides the panel directly instead of going through Next, so no step is reported and no
        // toggle changes.
        if (step && step->visible()) step->Hide();
    }
}

void TutorUpGame::CloseAddLine_1() {
    Next(AddLine_1.get(), AddLine_2.get(), kLineStep);
}
void TutorUpGame::CloseAddLine_2() {
    ChooseOnStartPanel(&UIStartLevelPanel::doubleLineToggle);
    Next(AddLine_2.get(), nullptr, kLineStep + 1);
}
void TutorUpGame::CloseAddBomb_1() {
    Next(AddBomb_1.get(), AddBomb_2.get(), kBombStep);
}
void TutorUpGame::CloseAddBomb_2() {
    ChooseOnStartPanel(&UIStartLevelPanel::doubleDombToggle);
    Next(AddBomb_2.get(), nullptr, kBombStep + 1);
}
void TutorUpGame::CloseAddSuper_1() {
    Next(AddSuper_1.get(), AddSuper_2.get(), kSuperStep);
}
void TutorUpGame::CloseAddSuper_2() {
    ChooseOnStartPanel(&UIStartLevelPanel::superToggle);
    Next(AddSuper_2.get(), nullptr, kSuperStep + 1);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::TutorUpGame, "TutorUpGame")
