/*
 * Builds one row per goal from a template and fills in its icon and number from the selected
 * level's data. UITaskBar::Init owns the whole list: it clears the container, then creates the
 * rows and hands each goal to UITaskItem::Init. Since everything in the container is destroyed on
 * a rebuild, it must hold nothing but rows.
 */
#include "board/hud/UITaskBar.h"

#include "board/hud/ClockText.h"
#include "board/hud/GoalSprite.h"
#include "core/pool/Assets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/levels/LevelManager.h"

namespace {
constexpr float kMsPerSecond = 1000;
}

void UITaskItem::Describe(tartlet::Schema<UITaskItem>& schema) {
    schema.Field("icon", &UITaskItem::icon);
    schema.Field("num", &UITaskItem::num);
    schema.Field("done", &UITaskItem::done);
    schema.Field("fail", &UITaskItem::fail);
}

void UITaskItem::Init(const std::string& statName, int need, bool isDone) {
    if (num) {
        std::string text = std::to_string(need);
        const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
        // A star goal shows the score that earns that many stars, not the star count; without
        // level data the plain count stays.
        if (statName == "t_stars" && data) text = std::to_string(data->GetScoreByStars(need));
        // The need is in seconds and the clock text takes milliseconds, so 90 is passed as 90000.
        if (statName == "t_time") text = ClockText(static_cast<float>(need) * kMsPerSecond);
        num->text(text);
    }
    // The two marks exclude each other, and a row that lacks either one is left as its template
    // has it.
    if (done && fail) {
        done->SetActive(isDone);
        fail->SetActive(!isDone);
    }
}

void UITaskBar::Describe(tartlet::Schema<UITaskBar>& schema) {
    schema.Field("taskTemplate", &UITaskBar::taskTemplate).Required();
    schema.Field("container", &UITaskBar::container);
    schema.Field("assets", &UITaskBar::assets);
}

void UITaskBar::OnCreated() {
    if (!container) container = &object();
}

void UITaskBar::OnStarted() {
    isStart = true;
    Init();
}

void UITaskBar::OnEnabled() {
    // The first enabling is skipped because OnStarted builds the list itself; otherwise it would
    // be built twice.
    if (isStart) Init();
}

void UITaskBar::Init() {
    // Clearing comes before the data check, so with no level selected the list ends up empty
    // instead of showing old goals.
    for (const auto& child : container->children()) engine().Destroy(child.get());
    const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!data) return;
    for (const LevelManager::StatData& goal : data->requirements) {
        if (goal.stat == "t_steps" || goal.stat == "t_time") continue;
        tartlet::Object* row = engine().Instantiate(taskTemplate.name, container.get());
        auto* item = row ? row->GetComponent<UITaskItem>() : nullptr;
        if (!item) continue;
        if (item->icon) item->icon->sprite(GoalSprite(assets.get(), goal.stat));
        item->Init(goal.stat, goal.count, false);
    }
}

TARTLET_COMPONENT(UITaskItem)
TARTLET_COMPONENT(UITaskBar)
TARTLET_COMPONENT(UITasksPanel)
