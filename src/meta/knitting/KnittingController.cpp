/*
 * Moves a saved step counter along a reward table, one step per counted level end, and pays
 * unlimited-lives time when a step has an entry. The counter and the running flag live in statics,
 * and each change made here is written straight to the preferences. A newly created controller
 * reads them back. The track view and the reward popup are separate components: the view reads the
 * statics and the table once at its start, while the popup is handed the granted reward and shows
 * it after a delay.
 */
#include "meta/knitting/KnittingController.h"

#include "board/GameField.h"
#include "board/ui/GameUI.h"
#include "core/panels/UIBackPanel.h"
#include "core/save/GameSave.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match3/hint/Match3Text.h"
#include "match3/level/Level.h"
#include "meta/lives/UnlimitedLifesController.h"
#include "platform/Preferences.h"

namespace tartlet {
namespace {

constexpr const char* kProgressKey = "KnitProgres";
constexpr const char* kActiveKey = "KnitActive";
constexpr int kMinutesPerHour = 60;

// Null when no engine runs or it has no preferences; loading then falls back to step 0 and off,
// and saving does nothing, so the statics last only in memory.
Preferences* Prefs() {
    return Engine::hasCurrent() ? Engine::current().Service<Preferences>() : nullptr;
}

}  // namespace

void KnitReward::Describe(Schema<KnitReward>& schema) {
    schema.Field("GrantedAt", &KnitReward::GrantedAt);
    schema.Field("Reward", &KnitReward::Reward);
    schema.Field("Count", &KnitReward::Count);
}

void KnitRewards::Describe(Schema<KnitRewards>& schema) {
    schema.Field("Rewards", &KnitRewards::Rewards);
}

// Returns a reference, so the empty table has to be a static that outlives the call.
const std::vector<KnitReward>& KnittingController::rewards() const {
    static const std::vector<KnitReward> kNone;
    return Rewards ? Rewards->Rewards : kNone;
}

std::string KnitReward::Label() const {
    return EnumName(Reward) + " x" + std::to_string(Count);
}

void KnittingController::Describe(Schema<KnittingController>& schema) {
    schema.Field("Rewards", &KnittingController::Rewards);
    schema.Operation("CallStart", &KnittingController::CallStart);
    schema.Operation("CallEnd", &KnittingController::CallEnd);
    schema.Operation("CallSave", &KnittingController::CallSave);
    schema.Operation("DropUnlimitedLifes", &KnittingController::DropUnlimitedLifes);
}

// Overwrites the shared statics, so a change made to them without SaveProgress is lost when the
// next controller is created. Only a stored 1 counts as running.
void KnittingController::LoadProgress() {
    Preferences* prefs = Prefs();
    KnitProgres = prefs ? prefs->GetInt(kProgressKey, 0) : 0;
    KnitActive = prefs && prefs->GetInt(kActiveKey, 0) == 1;
}

void KnittingController::SaveProgress() {
    if (Preferences* prefs = Prefs()) {
        prefs->SetInt(kProgressKey, KnitProgres);
        prefs->SetInt(kActiveKey, KnitActive ? 1 : 0);
    }
}

// Starting a track that already runs sends it back to step 0.
void KnittingController::StartKnit() {
    KnitActive = true;
    KnitProgres = 0;
    SaveProgress();
}

void KnittingController::EndKnit() {
    KnitActive = false;
    KnitProgres = 0;
    SaveProgress();
}

// Moves the saved end of the window to the earliest date, which leaves no time on it; the track's
// own progress stays.
void KnittingController::DropUnlimitedLifes() {
    if (GameSave::inst) GameSave::inst->unlimEndTime(DateTime::MinValue());
}

// With entries at steps 3 and 7, the third call pays the first entry and goes on, since 3 < 7; the
// seventh pays the last and EndKnit resets the counter to 0. Calls between them only store the
// step. The first entry that matches returns, so a second entry with the same step is not paid.
std::optional<KnitReward> KnittingController::LevelCompleted() {
    if (!KnitActive) return std::nullopt;
    ++KnitProgres;
    SaveProgress();
    const std::vector<KnitReward>& table = rewards();
    for (const KnitReward& entry : table) {
        if (entry.GrantedAt != KnitProgres) continue;
        const KnitReward granted = entry;
        UnlockReward(granted);
        // Relies on the table ascending: back() must hold the highest step, or the track ends
        // early and later gifts are lost.
        if (KnitProgres >= table.back().GrantedAt) EndKnit();
        return granted;
    }
    // Without entries no step could end the track, so the first counted level end does.
    if (table.empty()) EndKnit();
    return std::nullopt;
}

// Count is in hours and the controller takes minutes: a Count of 2 adds 120. The event comes after
// the time is added, so listeners already find it in place.
void KnittingController::UnlockReward(const KnitReward& reward) {
    UnlimitedLifesController::AddUnlimitedTime(reward.Count * kMinutesPerHour);
    OnUnlockedReward.Raise(reward);
}

void UIKnitProgress::Describe(Schema<UIKnitProgress>& schema) {
    schema.Field("RiceTemplate", &UIKnitProgress::RiceTemplate);
}

void UIKnitProgress::OnStarted() {
    KnittingController* knitting = KnittingController::inst.get();
    // An empty table has no last step: no markers.
    if (!KnittingController::KnitActive || !knitting || knitting->rewards().empty() || RiceTemplate.empty()) return;
    // The loop includes both ends: a last step of 7 makes 8 markers, with marker 0 for the start
    // of the track.
    const int last = knitting->rewards().back().GrantedAt;
    for (int i = 0; i <= last; ++i) {
        Object* marker = engine().Instantiate(RiceTemplate, &object());
        if (!marker) return;
        if (Object* number = marker->Find("Number")) {
            if (auto* label = number->GetComponent<Text>()) label->text(std::to_string(i));
        }
        if (auto* group = marker->GetComponent<CanvasGroup>()) {
            // Steps already reached are faded: at progress 3, markers 0 to 3 get kDoneAlpha and
            // marker 4 onward stays opaque.
            group->alpha(KnittingController::KnitProgres < i ? 1.0f : kDoneAlpha);
        }
        bool gift = false;
        for (const KnitReward& entry : knitting->rewards()) gift = gift || entry.GrantedAt == i;
        if (Object* icon = marker->Find("GiftIcon")) icon->SetActive(gift);
    }
}

void UIKnitRewardPanel::Describe(Schema<UIKnitRewardPanel>& schema) {
    DescribeBase(schema);
    schema.Field("text", &UIKnitRewardPanel::text);
    schema.Field("match3text", &UIKnitRewardPanel::match3text);
    schema.Operation("_ShowPanel", &UIKnitRewardPanel::_ShowPanel);
}

// The reward is kept in reward_ because the panel shows only later; a second call before then
// replaces what the panel will name.
void UIKnitRewardPanel::ShowPanel(const KnitReward& reward) {
    reward_ = reward;
    // The gift has the stage to itself: the board's line, the shade, the top bar and the board go.
    if (Match3Text* line = match3text ? match3text.get() : Match3Text::inst.get()) line->Close();
    if (UIBackPanel* shade = UIBackPanel::current()) shade->Hide();
    if (GameUI::current && GameUI::current->MainPanel) GameUI::current->MainPanel->Hide();
    if (Level::current && Level::current->gameField) Level::current->gameField->HideFx();
    engine().time().timeScale = 1;
    // The string must stay the same as the operation name registered in Describe.
    Invoke("_ShowPanel", kShowDelay);
}

void UIKnitRewardPanel::OnShow() {
    UIBasePanel::OnShow();
    if (text) text->text(reward_.Label());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::KnittingController, "KnittingController")
TARTLET_COMPONENT_NAMED(tartlet::UIKnitProgress, "UIKnitProgress")
TARTLET_COMPONENT_NAMED(tartlet::UIKnitRewardPanel, "UIKnitRewardPanel")
