#include "meta/map/UIMapLevel.h"

#include "core/save/GameSave.h"
#include "engine/ui/Text.h"
#include "match3/levels/LevelManager.h"
#include "meta/map/UIMap.h"

#include <charconv>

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

void MapLevel::Describe(Schema<MapLevel>& schema) {
    schema.Field("indexLevel", &MapLevel::indexLevel);
    schema.Operation("OnClick", &MapLevel::OnClick);
}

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
TARTLET_COMPONENT_NAMED(tartlet::MapLevel, "MapLevel")
