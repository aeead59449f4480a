// The level settings form: filling it from the level and writing it back, checked first.
#include "tools/editor/UISettingLevelPanel.h"

#include "board/GameField.h"
#include "engine/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match3/levels/LevelManager.h"
#include "match3/model/Field.h"
#include "tools/editor/EditorField.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

// Carries level settings between the selected level and a form of toggles, sliders and text
// inputs. OnCreated gathers the widgets below the container objects into lists, and the filling,
// the write-back and the ticks walk those lists. The scene's object names are the keys: a goal
// input is matched to its goal and a slider to its colour by name, the star inputs by position.
// SetSettings copies from the level to the widgets; ApplySettings parses the widgets into locals
// and assigns them once the last check has passed. Both look up the selected level when called, so
// the selection has to be made first.
tartlet::Ref<UISettingLevelPanel> UISettingLevelPanel::inst;

void UISettingLevelPanel::Describe(tartlet::Schema<UISettingLevelPanel>& schema) {
    schema.Field("ReqInputs", &UISettingLevelPanel::ReqInputs);
    schema.Field("StartsInputs", &UISettingLevelPanel::StartsInputs);
    schema.Field("ChanceSliders", &UISettingLevelPanel::ChanceSliders);
    schema.Field("version", &UISettingLevelPanel::version);
    schema.Field("specialChance", &UISettingLevelPanel::specialChance);
    schema.Field("battleToggle", &UISettingLevelPanel::battleToggle);
    schema.Field("isHard", &UISettingLevelPanel::isHard);
    schema.Field("isShowChocolate", &UISettingLevelPanel::isShowChocolate);
    schema.Operation("SetSettings", &UISettingLevelPanel::SetSettings);
    schema.Operation("Show", &UISettingLevelPanel::Show);
    schema.Operation("Hide", &UISettingLevelPanel::Hide);
    schema.Operation("ApplyVersion", &UISettingLevelPanel::ApplyVersion);
    schema.Operation("RefreshTickChance", &UISettingLevelPanel::RefreshTickChance);
}
TARTLET_COMPONENT(UISettingLevelPanel)

namespace {

/// The board's own colour table when a level has none: types 0 to 4 at weight 100.
constexpr int kDefaultColours = 5;
// A float like a slider's value, so that the default table and the form's table are formatted by
// the same rule.
constexpr float kDefaultWeight = 100;
constexpr std::string_view kHoneyGoal = "t_matchHoney";  // goals the board counts, with no input
constexpr std::string_view kSyrupGoal = "t_matchSyrup";
constexpr int kStarThresholds = 3;

// Accepts the text only if the number uses up all of it: "12" gives 12, while "", "12a", " 12",
// "+5" and a number too large for an int give nothing. "-3" is a whole number too, so a caller
// that wants a count has to test the sign itself.
std::optional<int> ReadWhole(std::string_view text) {
    int value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty parts: "a;" gives "a" and "", and an empty text gives one empty part, because the
// loop still runs when start equals the size. The parts are views into the given text, which has
// to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        // The last part has no separator behind it; ending it at size() puts start past the end,
        // which stops the loop.
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Name(const tartlet::Component& component) {
    return std::string(component.object().name());
}

}  // namespace

void UISettingLevelPanel::OnCreated() {
    inst = this;
    // The lists start empty, so that a widget is never listed twice. A container that is not set
    // leaves its list empty, which ApplySettings takes as "not in this form" and keeps the level's
    // value.
    reqInputs.clear();
    startsInputs.clear();
    sliders.clear();
    if (ReqInputs)
        for (auto* input : ReqInputs->GetComponentsInChildren<tartlet::InputField>(true)) reqInputs.push_back(input);
    if (StartsInputs)
        for (auto* input : StartsInputs->GetComponentsInChildren<tartlet::InputField>(true))
            startsInputs.push_back(input);
    if (ChanceSliders)
        for (auto* slider : ChanceSliders->GetComponentsInChildren<tartlet::Slider>(true)) sliders.push_back(slider);
    for (auto& slider : sliders) {
        tartlet::Toggle* toggle = RowToggle(*slider);
        if (!toggle) continue;
        // The handler captures a copy of the Ref. A reference to the list's element would dangle
        // once the list is cleared or destroyed.
        tartlet::Ref<tartlet::Slider> target = slider;
        toggle->onValueChanged.Add([target](bool on) {
            if (target) target->interactable(on);
        });
    }
    // Published and filled while active in the scene; shown on the designer's call.
    object().SetActive(false);
}

void UISettingLevelPanel::Show() {
    object().SetActive(true);
}

void UISettingLevelPanel::Hide() {
    object().SetActive(false);
}

void UISettingLevelPanel::OnDestroyed() {
    // Only the published panel withdraws itself; an older one destroyed after a newer was created
    // leaves the newer in place.
    if (inst.get() == this) inst = {};
}

// Null when the slider has no parent or the row holds no toggle, so callers test the result.
tartlet::Toggle* UISettingLevelPanel::RowToggle(tartlet::Slider& slider) const {
    tartlet::Object* row = slider.object().parent();
    return row ? row->GetComponentInChildren<tartlet::Toggle>(true) : nullptr;
}

// Searches a child's whole subtree before the next sibling: with children A and "tick", a "tick"
// inside A is found first. The container's own name is not compared.
tartlet::Object* UISettingLevelPanel::GetChildByName(std::string_view name, tartlet::Object* container) {
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
        if (child->name() == name) return child.get();
        if (tartlet::Object* found = GetChildByName(name, child.get())) return found;
    }
    return nullptr;
}

void UISettingLevelPanel::ApplyVersion() {
    // The version belongs to the manager, so this needs no selected level.
    if (version && LevelManager::inst) LevelManager::inst->version(version->text());
}

void UISettingLevelPanel::SetSettings() {
    if (version && LevelManager::inst) version->text(LevelManager::inst->version());
    LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!level) return;
    if (battleToggle) battleToggle->isOn(level->isBattle);
    if (isHard) isHard->isOn(level->isHard);
    if (isShowChocolate) isShowChocolate->isOn(level->isShowChocolate);
    if (specialChance) specialChance->text(std::to_string(level->special.chance));
    for (auto& input : reqInputs) {
        // The object's name is the goal's key here and becomes its `stat` in ApplySettings;
        // renaming the object in the scene changes which goal it edits.
        if (input) input->text(std::to_string(level->GetRequirementNeed(Name(*input))));
    }
    if (!level->starsScore.empty()) {
        const auto parts = Split(level->starsScore, ';');
        // Goes by position as far as both lists reach: "100;200" fills the first two inputs and
        // leaves the text of a third as it was.
        for (std::size_t k = 0; k < startsInputs.size() && k < parts.size(); ++k) {
            if (startsInputs[k]) startsInputs[k]->text(std::string(parts[k]));
        }
    }
    // Being in this table switches a colour on, whatever its weight. "0:100;2:0" puts slider 0 at
    // 100 and slider 2 at 0, both on, and the others at 0 and off.
    std::map<std::string, float, std::less<>> weights;
    if (level->typesChance.empty()) {
        for (int type = 0; type < kDefaultColours; ++type) weights[std::to_string(type)] = kDefaultWeight;
    } else {
        for (std::string_view pair : Split(level->typesChance, ';')) {
            const auto parts = Split(pair, ':');
            // Also drops the empty part behind a trailing ';', which splits into one part and not
            // two.
            if (parts.size() != 2) continue;
            weights[std::string(parts[0])] = static_cast<float>(ReadWhole(parts[1]).value_or(0));
        }
    }
    for (auto& slider : sliders) {
        if (!slider) continue;
        auto found = weights.find(Name(*slider));
        slider->value(found != weights.end() ? found->second : 0.0f);
        const bool on = found != weights.end();
        if (tartlet::Toggle* toggle = RowToggle(*slider)) toggle->isOn(on);
        // Set directly as well, because a row without a toggle has no handler to do it.
        // ApplySettings reads this flag to decide whether the colour is written.
        slider->interactable(on);
    }
    RefreshTickChance();
}

namespace {

/// The text the sliders give for the board's default table (types 0 to 4 at weight 100).
std::string DefaultChances() {
    std::string text;
    for (int type = 0; type < kDefaultColours; ++type) {
        if (!text.empty()) text += ';';
        // Must be built exactly as ApplySettings builds its text, with the same separators and
        // float format, since the two are compared as strings.
        text += fmt::format("{}:{}", type, kDefaultWeight);
    }
    return text;
}

/// The form's goals in the level's own order, new ones after; the goals that the board counts
/// (honey, syrup) have no input and stay as they were.
std::vector<LevelManager::StatData> MergeGoals(const std::vector<LevelManager::StatData>& old,
                                               std::vector<LevelManager::StatData> form) {
    // With old goals A, honey, B and a form of B 5 and C 2, the result is honey, B 5, C 2: A was
    // cleared in the form and goes, B keeps its place with the new count, C comes last.
    std::vector<LevelManager::StatData> merged;
    for (const LevelManager::StatData& goal : old) {
        if (goal.stat == kHoneyGoal || goal.stat == kSyrupGoal) {
            merged.push_back(goal);
            continue;
        }
        auto found = std::find_if(form.begin(), form.end(), [&](const auto& entry) { return entry.stat == goal.stat; });
        if (found == form.end()) continue;
        merged.push_back(*found);
        // Taken out once used, so that the final insert adds just the goals the level did not
        // have.
        form.erase(found);
    }
    merged.insert(merged.end(), form.begin(), form.end());
    return merged;
}

}  // namespace

bool UISettingLevelPanel::ApplySettings(std::string& error) {
    LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!level) {
        error = "no level is selected";
        return false;
    }
    // Everything is read and checked first, so that a refusal changes nothing.
    int special = level->special.chance;
    // Without this widget the level's own number is kept. An empty text is refused here, while an
    // empty goal input simply means no goal.
    if (specialChance) {
        auto value = ReadWhole(specialChance->text());
        if (!value) {
            error = fmt::format("the special chance '{}' is no whole number", specialChance->text());
            return false;
        }
        special = *value;
    }
    std::vector<LevelManager::StatData> goals;
    for (auto& input : reqInputs) {
        if (!input || input->text().empty() || input->text() == "0") continue;
        auto count = ReadWhole(input->text());
        if (!count || *count < 0) {
            error = fmt::format("the goal {} holds '{}', which is no count", Name(*input), input->text());
            return false;
        }
        goals.push_back({Name(*input), *count});
    }
    std::string stars;
    int starCount = 0;
    for (auto& input : startsInputs) {
        if (!input) continue;
        if (!ReadWhole(input->text())) {
            error = fmt::format("the star threshold '{}' is no whole number", input->text());
            return false;
        }
        if (!stars.empty()) stars += ';';
        stars += input->text();
        ++starCount;
    }
    // Inputs that are gone were skipped above and not counted, so a list of three with one missing
    // counts 2 and is refused.
    if (!startsInputs.empty() && starCount != kStarThresholds) {
        error = "the stars need three thresholds";
        return false;
    }
    std::string chances;
    bool anyWeight = false;
    for (auto& slider : sliders) {
        // A colour switched off is left out of the text. One that is on at weight 0 is written,
        // but does not set anyWeight.
        if (!slider || !slider->interactable()) continue;
        if (!chances.empty()) chances += ';';
        chances += Name(*slider) + ":" + fmt::format("{}", slider->value());
        anyWeight = anyWeight || slider->value() > 0;
    }
    if (!sliders.empty() && !anyWeight) {
        error = "no colour has a weight above 0";
        return false;
    }

    // From here on nothing can refuse, and the statements change the manager and the level; a new
    // check belongs above this line.
    ApplyVersion();
    level->special.chance = special;
    if (battleToggle) level->isBattle = battleToggle->isOn();
    if (isHard) level->isHard = isHard->isOn();
    if (isShowChocolate) level->isShowChocolate = isShowChocolate->isOn();
    // TODO(level settings): rewards, bees, the down items and the colour pictures have no widgets
    // in the form yet; the level keeps its own values of them.
    if (!reqInputs.empty()) level->requirements = MergeGoals(level->requirements, goals);
    // An empty list means the form has no star inputs, not that the designer cleared them.
    if (!startsInputs.empty()) level->starsScore = stars;
    // An empty table is the board's default one: left empty while the sliders still show it.
    if (!sliders.empty() && !(level->typesChance.empty() && chances == DefaultChances())) level->typesChance = chances;
    return true;
}

void UISettingLevelPanel::RefreshTickChance() {
    // Without an editor board the view is null, and each tick that is found is switched off.
    GameField* view = EditorField::inst ? EditorField::inst->gf.get() : nullptr;
    for (auto& slider : sliders) {
        if (!slider) continue;
        tartlet::Object* tick = GetChildByName("tick", slider->object().parent());
        if (!tick) continue;
        bool present = false;
        if (view) {
            const auto type = ReadWhole(Name(*slider));
            // A slider whose name is no whole number has no type, so the loop ends before `*type`
            // is read. The scan also stops at the first matching cell.
            for (int itr = 0; type && itr < view->field->numCells() && !present; ++itr) {
                present = view->field->GetType(itr) == *type;
            }
        }
        tick->SetActive(present);
    }
}
