/*
 * Sets up the level stops of the map once and passes their clicks to UIMap::SelectLevel. UIMapPath
 * renames its child stops in OnCreated, and each UIMapLevel reads its index back from that name in
 * OnStarted, so the object's name is the only link between the two. MapLevel takes its index from
 * a scene field instead.
 */
#include "meta/map/UIMapLevel.h"

#include "core/save/GameSave.h"
#include "engine/ui/Text.h"
#include "match3/levels/LevelManager.h"
#include "meta/map/UIMap.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace tartlet {
namespace {

int LevelsCount() {
    return LevelManager::inst ? LevelManager::inst->GetLevelsCount(0) : 0;
}

void SetActive(Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIMapLevel::Describe(Schema<UIMapLevel>& schema) {
    schema.Field("current", &UIMapLevel::current);
    schema.Field("disabled", &UIMapLevel::disabled);
    schema.Field("star1", &UIMapLevel::star1);
    schema.Field("star2", &UIMapLevel::star2);
    schema.Field("star3", &UIMapLevel::star3);
    schema.Field("shane", &UIMapLevel::shane);
    schema.Field("numLabel", &UIMapLevel::numLabel);
    schema.Field("trail", &UIMapLevel::trail);
    schema.Operation("OnClick", &UIMapLevel::OnClick);
}

// "Level (12)" gives 12, while "Level", "Level ()" and a number too large for int give -1. Reading
// stops at the first character that is not a digit, so "(12a)" also gives 12.
int UIMapLevel::IndexFromName(std::string_view name) {
    auto open = name.find('('), close = name.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return -1;
    int value = -1;
    auto digits = name.substr(open + 1, close - open - 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? value : -1;
}

void UIMapLevel::OnStarted() {
    indexLevel = IndexFromName(object().name());
    SetActive(disabled, true);
    for (Ref<Object>* hidden : {&current, &star1, &star2, &star3, &shane}) SetActive(*hidden, false);
    if (numLabel) numLabel->text(std::to_string(indexLevel + 1));
    int saved = GameSave::inst ? GameSave::inst->currentLevel() : 0;
    // A name without a number yields -1 and is treated like an index past the catalogue: the stop
    // hides together with its trail.
    if (indexLevel >= 0 && indexLevel < LevelsCount()) {
        enabledLevel = indexLevel == saved;
        if (enabledLevel) {
            SetActive(disabled, false);
            SetActive(shane, true);
            SetActive(current, true);
        }
    } else {
        enabledLevel = false;
        object().SetActive(false);
        for (Ref<Object>& crumb : trail) SetActive(crumb, false);
    }
}

void UIMapLevel::OnClick() {
    if (enabledLevel && UIMap::current) UIMap::current->SelectLevel(indexLevel);
}

void UIMapPath::Describe(Schema<UIMapPath>&) {}

// Integer division drops the position within the page. With 8 stops and 30 levels, a saved index
// of 30 is clamped to 29, and 29 / 8 * 8 gives 24. The early return also prevents a division by
// zero.
int UIMapPath::FirstShown(int currentLevel, int levelsCount, int stops) {
    if (stops <= 0) return 0;
    // Past the last level the player stays on the last page.
    const int shown = std::clamp(currentLevel, 0, std::max(levelsCount - 1, 0));
    return shown / stops * stops;
}

// The stops are collected first because their number is the page size. The names are expected to
// count from 0: on the page that begins at 16, "Level (3)" becomes "Level (19)".
void UIMapPath::OnCreated() {
    std::vector<Object*> stops;
    for (const auto& child : object().children()) {
        if (child->GetComponent<UIMapLevel>() && UIMapLevel::IndexFromName(child->name()) >= 0)
            stops.push_back(child.get());
    }
    const int saved = GameSave::inst ? GameSave::inst->currentLevel() : 0;
    const int first = FirstShown(saved, LevelsCount(), static_cast<int>(stops.size()));
    if (first == 0) return;
    for (Object* stop : stops) {
        stop->name("Level (" + std::to_string(first + UIMapLevel::IndexFromName(stop->name())) + ")");
    }
}

void MapLevel::Describe(Schema<MapLevel>& schema) {
    schema.Field("indexLevel", &MapLevel::indexLevel);
    schema.Operation("OnClick", &MapLevel::OnClick);
}

// Unlike UIMapLevel, the marker does not compare itself with the saved level; it hides only when
// its index lies past the catalogue.
void MapLevel::OnStarted() {
    indexText = object().GetComponentInChildren<Text>();
    if (indexText) indexText->text(std::to_string(indexLevel + 1));
    if (indexLevel >= LevelsCount()) object().SetActive(false);
}

void MapLevel::OnClick() {
    if (UIMap::current) UIMap::current->SelectLevel(indexLevel);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMapLevel, "UIMapLevel")
TARTLET_COMPONENT_NAMED(tartlet::UIMapPath, "UIMapPath")
TARTLET_COMPONENT_NAMED(tartlet::MapLevel, "MapLevel")
