/*
 * Draws the toolbar from its own fields and turns its controls into a time scale, a test run or a
 * scene load. ToggleBot only sets botToggle and starts or stops the run through the runner;
 * ActivateBot is what enables the Match3Bot. Both the slider and ActivateBot end in
 * SliderValueChanged, which reads botToggle, so that flag must be up to date before either runs. A
 * level change stores the selection before loading the scene, because OnStarted reads it back for
 * the label.
 */
#include "tools/bot/UIEditGame.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "match3/levels/LevelManager.h"
#include "tools/bot/BotTestRunner.h"
#include "tools/bot/Match3Bot.h"

#include <fmt/format.h>

#include <algorithm>

namespace Match3 {
namespace {

constexpr const char* kLevelScene = "Game";
constexpr const char* kEditorScene = "EditorScene";
constexpr float kToolbarWidth = 260;
constexpr float kMargin = 10;
constexpr float kBelowRunStatus = 150;  // overlay points: under the run's status and speed groups

int SelectedLevel() {
    return LevelManager::inst ? LevelManager::inst->selectLevel() : 0;
}

}  // namespace

void UIEditGame::Describe(tartlet::Schema<UIEditGame>& schema) {
    schema.Operation("SliderValueChanged", &UIEditGame::SliderValueChanged);
    schema.Operation("EditCurLevel", &UIEditGame::EditCurLevel);
    schema.Operation("EditNextLevel", &UIEditGame::EditNextLevel);
    schema.Operation("EditPrevLevel", &UIEditGame::EditPrevLevel);
    schema.Operation("EditRestartLevel", &UIEditGame::EditRestartLevel);
}

void UIEditGame::OnCreated() {
    current = tartlet::Ref<UIEditGame>(this);
    object().SetActive(false);
}

void UIEditGame::OnStarted() {
    // The selection counts from zero and the label from one: selection 4 shows as level 5.
    numLevelText = std::to_string(SelectedLevel() + 1);
    timeSlider = 1;
    // Each scene load makes a new toolbar with the toggle off, so during a run the state has to
    // come from the runner.
    if (BotTestRunner::inst && BotTestRunner::inst->IsRunning()) botToggle = true;
}

void UIEditGame::SliderValueChanged() {
    // A slider at 0.25 gives a scale of 25 with the bot on and 0.25 with it off; 0 stops scaled
    // time in both cases.
    engine().time().timeScale = botToggle ? timeSlider * kSliderToBotScale : timeSlider;
}

void UIEditGame::ToggleBot(bool value) {
    BotTestRunner* runner = BotTestRunner::inst.get();
    // Set before the runner is called, so a time scale worked out during the launch or stop
    // already sees the new state. The IsRunning checks below keep a repeated value from launching
    // or stopping twice.
    botToggle = value;
    if (!runner) return;
    if (value && !runner->IsRunning()) runner->LaunchFromGame();
    if (!value && runner->IsRunning()) runner->StopFromGame();
}

void UIEditGame::ActivateBot(bool value) {
    if (auto* bot = engine().FindObjectOfType<Match3Bot>(true)) bot->enabled(value);
    SliderValueChanged();
}

void UIEditGame::StopRun() {
    // Another level's games must not count in this level's row, nor the editor open at speed.
    if (BotTestRunner* runner = BotTestRunner::inst.get(); runner && runner->IsRunning()) runner->StopFromGame();
}

void UIEditGame::LoadLevel(int selection) {
    StopRun();
    if (LevelManager::inst) LevelManager::inst->selectLevel(selection);
    engine().LoadScene(kLevelScene);
}

void UIEditGame::EditCurLevel() {
    StopRun();
    engine().LoadScene(kEditorScene);
}

void UIEditGame::EditNextLevel() {
    LoadLevel(SelectedLevel() + 1);
}

void UIEditGame::EditPrevLevel() {
    LoadLevel(SelectedLevel() - 1);
}

void UIEditGame::EditRestartLevel() {
    engine().LoadScene(kLevelScene);
}

void UIEditGame::DrawOverlay(tartlet::Overlay& overlay) {
    // On the right, under the run's status, which a narrow screen has across its whole width.
    overlay.BeginArea(overlay.size().x - kToolbarWidth - kMargin, kBelowRunStatus, kToolbarWidth);
    overlay.BeginGroup();
    overlay.Label(fmt::format("Level {}", numLevelText));
    const float slid = overlay.Slider(timeSlider, 0, 1);
    // Only a real change writes the time scale; otherwise each draw would overwrite a scale set
    // elsewhere.
    if (slid != timeSlider) {
        timeSlider = slid;
        SliderValueChanged();
    }
    if (overlay.Button(botToggle ? "Bot: on" : "Bot: off")) ToggleBot(!botToggle);
    switch (overlay.Buttons({"Edit", "<", ">", "Restart"})) {
    case 0: EditCurLevel(); break;
    case 1: EditPrevLevel(); break;
    case 2: EditNextLevel(); break;
    case 3: EditRestartLevel(); break;
    default: break;
    }
    // One label per line: "a\nb" gives "a", then "b". On the last line find returns npos, so
    // substr takes the rest and the loop ends. A final line break adds no empty label.
    std::string_view text = botText;
    while (!text.empty()) {
        const auto end = text.find('\n');
        overlay.Label(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    overlay.EndGroup();
    overlay.EndArea();
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::UIEditGame, "UIEditGame")
