#include "meta/tutorial/TutorialMan.h"

#include "board/panels/UIGameMenuPopUp.h"
#include "board/panels/UIOutStepsPanel.h"
#include "board/panels/UIPausePanel.h"
#include "board/ui/GameUI.h"
#include "core/panels/UIBasePanel.h"
#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/data/Readers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match3/boosters/ItemManager.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/UITutorialGameStep.h"
#include "online/Analitics.h"

#include <algorithm>

namespace tartlet {
namespace {

constexpr float kBoardPoll = 0.1f;  // seconds between looks at a busy board
constexpr int kStepGiftCount = 4;

struct StepGift {
    const char* id;
    ItemType type;
};
constexpr StepGift kStepGifts[] = {
    {"Step_10_1", ItemType::Del},
    {"Step_60_1", ItemType::Broom},
    {"Step_100_1", ItemType::Cross},
};

std::string StoreKey(const std::string& id) {
    return "tut_step" + id;
}

}  // namespace

void TutorialMan::TutorStep::Describe(Schema<TutorStep>& schema) {
    schema.Field("id", &TutorStep::id);
    schema.Field("intIdforAnalytics", &TutorStep::intIdforAnalytics);
    schema.Field("panel", &TutorStep::panel);
    schema.Field("showEvent", &TutorStep::showEvent);
    schema.Field("closeEvent", &TutorStep::closeEvent);
    schema.Field("nextId", &TutorStep::nextId);
    schema.Field("delay", &TutorStep::delay);
    schema.Field("curLevel", &TutorStep::curLevel);
    schema.Field("canSave", &TutorStep::canSave);
    schema.Field("closeIds", &TutorStep::closeIds);
}

void TutorialMan::Describe(Schema<TutorialMan>& schema) {
    schema.Field("testTutorialId", &TutorialMan::testTutorialId);
    schema.Field("steps", &TutorialMan::steps);
    schema.Field("panel", &TutorialMan::panel);
    schema.Operation("Reset", &TutorialMan::Reset);
    schema.Operation("CompleteShowingStep", &TutorialMan::CompleteShowingStep);
    schema.Operation("ShowStepById", &TutorialMan::ShowStepById);
}
TARTLET_COMPONENT(TutorialMan)

void TutorialMan::OnCreated() {
    if (!inst) inst = this;
    showingStep_ = -1;
    pendingStep_ = -1;
    if (!panel) panel = object().GetComponent<Image>();
    Shade(false);
    // The level's board may report its start before this component's first frame: the completed
    // steps must be known by then, or a done step comes back after a restart.
    Load();
}

void TutorialMan::OnStarted() {
    Load();
    Log::Info("Load TutorialMan.Start");
    if (!testTutorialId.empty()) ShowStepById(testTutorialId);
}

bool TutorialMan::LevelPanelOpen() {
    if (UIGameMenuPopUp::inst && UIGameMenuPopUp::inst->visible()) return true;
    const GameUI* ui = GameUI::current.get();
    if (!ui) return false;
    auto open = [](const auto& panel) { return panel && panel->visible(); };
    return open(ui->PausePanel) || open(ui->settingsPanel) || open(ui->LosLifePanel) || open(ui->OutStepsPanel);
}

void TutorialMan::OnFrame() {
    CanvasGroup* group = object().GetComponent<CanvasGroup>();
    if (!group) return;
    const bool covered = LevelPanelOpen();
    group->alpha(covered ? 0.0f : 1.0f);
    group->blocksRaycasts(!covered);
}

void TutorialMan::OnDestroyed() {
    Save();
    if (inst == this) inst = nullptr;
}

bool TutorialMan::isTutorialinLevel(int level) const {
    return std::any_of(steps.begin(), steps.end(), [level](const TutorStep& step) { return step.curLevel == level; });
}

TutorialMan::TutorStep* TutorialMan::showingStep() {
    return showingStep_ >= 0 ? &steps[showingStep_] : nullptr;
}

int TutorialMan::CurrentLevel() {
    // In the level scene the level in play counts (the selected one until it has started);
    // elsewhere the saved progress.
    if (Level::current && Level::current->index >= 0) return Level::current->index;
    if (GameUI::current && LevelManager::inst && LevelManager::inst->selectLevel() >= 0) {
        return LevelManager::inst->selectLevel();
    }
    return GameSave::inst ? GameSave::inst->currentLevel() : 0;
}

void TutorialMan::Notify(TutorialEvent event) {
    if (TutorStep* step = showingStep(); step && event == step->closeEvent) CompleteShowingStep();
    int level = CurrentLevel();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        const TutorStep& step = steps[i];
        if (step.showEvent != event || !step.CanShow(level)) continue;
        // A repeated event must not start the step it already started.
        if (i == showingStep_ || i == pendingStep_) return;
        StartStep(i);
        return;
    }
}

void TutorialMan::StartStep(int index) {
    if (index == showingStep_ || index == pendingStep_) return;
    // One step comes up at a time: a later one waits for the next event that asks for it.
    if (pendingStep_ >= 0) return;
    if (!object().activeInHierarchy()) return;
    pendingStep_ = index;
    pendingRoutine_ = StartRoutine(ShowStep(index));
}

Routine TutorialMan::ShowStep(int index) {
    Shade(true);
    if (Match3::Match3Logic::inst) {
        co_await Seconds(kBoardPoll);
        while (Match3::Match3Logic::inst && Match3::Match3Logic::inst->haveActions()) co_await Seconds(kBoardPoll);
    }
    co_await Seconds(steps[index].delay);
    Shade(false);
    // Another step is on screen: wait for it to close rather than strand its panel.
    while (showingStep_ >= 0) co_await NextFrame();
    pendingStep_ = -1;
    // A board step that comes due while the level ends is not shown: its close event may never
    // come, and the step stays to be taught another time.
    if (dynamic_cast<UITutorialGameStep*>(steps[index].panel.get()) && UITutorialGameStep::EndSequenceRunning())
        co_return;
    showingStep_ = index;
    TutorStep& step = steps[index];
    AddItemStep(step.id);
    if (step.panel) step.panel->Show();
}

void TutorialMan::Shade(bool on) {
    shadeOn_ = on;
    if (panel) panel->enabled(on);
}

int TutorialMan::IndexOf(const std::string& id) const {
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        if (steps[i].id == id) return i;
    }
    return -1;
}

void TutorialMan::Load() {
    for (TutorStep& step : steps) step.isComplete = Exp::PlayerData::GetBool(StoreKey(step.id));
}

void TutorialMan::Save() {
    for (const TutorStep& step : steps) Exp::PlayerData::SetBool(StoreKey(step.id), step.isComplete);
}

void TutorialMan::Reset() {
    showingStep_ = -1;
    for (TutorStep& step : steps) step.isComplete = false;
}

void TutorialMan::ShowStepById(const std::string& id) {
    int index = IndexOf(id);
    if (index >= 0) StartStep(index);
}

TutorialMan::TutorStep* TutorialMan::GetStepById(const std::string& id) {
    int index = IndexOf(id);
    return index >= 0 ? &steps[index] : nullptr;
}

void TutorialMan::CloseStepById(const std::string& id) {
    if (TutorStep* step = GetStepById(id)) step->isComplete = true;
}

void TutorialMan::CompleteShowingStep() {
    if (QuestManager::inst) QuestManager::inst->Refrash();
    TutorStep* shown = showingStep();
    if (!shown) return;
    TutorStep step = *shown;
    Analitics::Tutorial(step.intIdforAnalytics);
    Analitics::SendEvent("TutorStep", {{"step", step.id}});
    CloseCurStep();
    if (step.canSave) shown->isComplete = true;
    // Into the store at once, so that a restart before the scene ends keeps the step done.
    Save();
    for (const std::string& other : step.closeIds) CloseStepById(other);
    if (!step.nextId.empty()) ShowStepById(step.nextId);
    if (GameSave::inst) GameSave::inst->DirtSave();
}

void TutorialMan::CloseCurStep() {
    TutorStep* step = showingStep();
    if (!step) return;
    showingStep_ = -1;
    if (step->panel) step->panel->Hide();
}

void TutorialMan::LeaveLevel() {
    if (pendingStep_ >= 0) {
        StopRoutine(pendingRoutine_);
        pendingStep_ = -1;
        Shade(false);
    }
    CloseCurStep();
}

void TutorialMan::AddItemStep(const std::string& id) {
    for (const StepGift& gift : kStepGifts) {
        if (id == gift.id) ItemManager::AddItem(gift.type, kStepGiftCount);
    }
}

}  // namespace tartlet
