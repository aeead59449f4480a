// The factory panel: the board's factories, their chance and kind.
#include "tools/editor/UIFactoryPanel.h"

#include "core/panels/UIMsgPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/FactoryData.h"

#include <fmt/format.h>

#include <charconv>

// Mirrors the board's factory list into a dropdown and writes edits of the chosen entry back to
// it. On each late frame the controller's cells are compared with the `shownCells` snapshot, and a
// difference rebuilds the texts and options and chooses the last entry. A dropdown index is a
// position in that snapshot, so `factories`, the options and `shownCells` must keep the same
// order. Edits turn the index into a cell first and address the controller by cell. Values the
// panel shows by itself are set without notifying, so that showing a record does not count as
// editing it.
tartlet::Ref<UIFactoryPanel> UIFactoryPanel::inst;

void UIFactoryPanel::Describe(tartlet::Schema<UIFactoryPanel>& schema) {
    schema.Field("factoryData", &UIFactoryPanel::factoryData);
    schema.Field("content", &UIFactoryPanel::content);
    schema.Field("ddFactories", &UIFactoryPanel::ddFactories);
    schema.Field("ddFactoryType", &UIFactoryPanel::ddFactoryType);
    schema.Field("itr", &UIFactoryPanel::itr);
    schema.Field("chance", &UIFactoryPanel::chance);
    schema.Operation("DropDownIndexChanged", &UIFactoryPanel::DropDownIndexChanged);
    schema.Operation("CangeCance", &UIFactoryPanel::CangeCance);
    schema.Operation("ChangedType", &UIFactoryPanel::ChangedType);
}
TARTLET_COMPONENT(UIFactoryPanel)

namespace {

constexpr int kMaxChance = 100;  // percent

/// The kinds' names by their numbers, for the kind dropdown's texts.
std::string KindName(FactoryType type) {
    // The order must follow the numbers of FactoryType, since the value is the index: 2 gives
    // "VerticalBomb". A number past the table is shown as digits, so 7 gives "7".
    static constexpr const char* kNames[] = {
        "None", "Airplane", "VerticalBomb", "Super", "CoockieAirplane", "Coockie", "VerticalBombAirplane"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : std::to_string(index);
}

// Keeps the controller's order. Without a controller the list is empty, which RefreshPanel treats
// like a board with no factories.
std::vector<int> Cells(const FactoryController* controller) {
    std::vector<int> cells;
    if (controller) {
        for (const LevelManager::Factory& factory : controller->allFactories) cells.push_back(factory.itr);
    }
    return cells;
}

}  // namespace

void UIFactoryPanel::OnCreated() {
    inst = this;
}

void UIFactoryPanel::OnDestroyed() {
    // The level scene's build looks for a panel: a stale one from the editor must not answer.
    if (inst.get() == this) inst = {};
}

void UIFactoryPanel::OnStarted() {
    if (!factoryData) factoryData = engine().FindObjectOfType<FactoryData>(true);
    // The kind options come first, because RefreshPanel ends up selecting a row among them.
    PopulateListType();
    RefreshPanel();
}

void UIFactoryPanel::OnLateFrame() {
    // Only cells and their order are compared. A new chance or kind on the same cells causes no
    // rebuild, which would move the choice back to the last factory.
    if (Cells(FactoryController::inst.get()) != shownCells) RefreshPanel();
}

void UIFactoryPanel::RefreshPanel() {
    // The snapshot is taken before the selection, because DropDownIndexChanged looks the index up
    // in it. Cells 12 and 40 give the texts "12" and "40" and select index 1.
    shownCells = Cells(FactoryController::inst.get());
    factories.clear();
    for (int cell : shownCells) factories.push_back(std::to_string(cell));
    if (!factories.empty()) {
        PopulateListFarctories();
        SetValueDropDown(static_cast<int>(factories.size()) - 1);
    }
    ShowFactoryPanel();
}

void UIFactoryPanel::SetValueDropDown(int index) {
    // The handler is called directly instead of through the dropdown's notification, so the
    // details are filled in even when the index is unchanged or there is no dropdown.
    if (ddFactories) ddFactories->SetValueWithoutNotify(index);
    DropDownIndexChanged(index);
}

int UIFactoryPanel::chosenCell() const {
    // Without a dropdown the last factory counts as chosen, as after RefreshPanel. An empty list
    // gives index -1 and so cell -1.
    const int index = ddFactories ? ddFactories->value() : static_cast<int>(shownCells.size()) - 1;
    return index >= 0 && index < static_cast<int>(shownCells.size()) ? shownCells[index] : -1;
}

void UIFactoryPanel::DropDownIndexChanged(int index) {
    FactoryController* controller = FactoryController::inst.get();
    if (!controller || index < 0 || index >= static_cast<int>(shownCells.size())) return;
    const int cell = shownCells[index];
    if (itr) itr->text(std::to_string(cell));
    if (chance) chance->SetTextWithoutNotify(std::to_string(controller->GetChanceToItr(cell)));
    const int row = GetIndexToFactoryType(controller->GetTypeToItr(cell));
    // A kind with no data row shows row 0; the record keeps its own kind until another is picked.
    if (ddFactoryType) ddFactoryType->SetValueWithoutNotify(row < 0 ? 0 : row);
}

void UIFactoryPanel::CangeCance() {
    FactoryController* controller = FactoryController::inst.get();
    const int cell = chosenCell();
    if (!controller || cell < 0 || !chance) return;
    const std::string& text = chance->text();
    int value = 0;
    // The parse must use up the whole text: "50" passes, while "50%" and "1.5" stop early and are
    // refused, as is "101" by its range. The message is built before the old chance is put back,
    // because `text` may refer to the input's own string.
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size() || value < 0 || value > kMaxChance) {
        tartlet::UIMsgPanel::ShowMsg(fmt::format("The chance '{}' is no whole number 0 to {}", text, kMaxChance));
        chance->SetTextWithoutNotify(std::to_string(controller->GetChanceToItr(cell)));
        return;
    }
    controller->SetChanceFactoryToItr(cell, value);
}

void UIFactoryPanel::ChangedType(int index) {
    FactoryController* controller = FactoryController::inst.get();
    const int cell = chosenCell();
    if (!controller || cell < 0 || !factoryData) return;
    if (index < 0 || index >= static_cast<int>(factoryData->factoryLevelData.size())) return;
    // The index is a data row, not the kind's number. With rows Airplane and Super, index 1 stores
    // 3, the number of Super.
    controller->SetTypeFactoryToItr(cell, static_cast<int>(factoryData->factoryLevelData[index].type));
}

int UIFactoryPanel::GetIndexToFactoryType(FactoryType type) const {
    if (!factoryData) return -1;
    const auto& rows = factoryData->factoryLevelData;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].type == type) return static_cast<int>(k);
    }
    return -1;
}

void UIFactoryPanel::PopulateListType() {
    factoryTypes.clear();
    if (!factoryData) return;
    std::vector<tartlet::DropdownOption> options;
    // One option per data row, in row order, so that a dropdown index is also a row index for
    // ChangedType and GetIndexToFactoryType.
    for (const FactoryData::FactoryLevelData& row : factoryData->factoryLevelData) {
        factoryTypes.push_back(row.sprite);
        options.push_back({KindName(row.type), row.sprite});
    }
    if (ddFactoryType) ddFactoryType->options(std::move(options));
}

void UIFactoryPanel::PopulateListFarctories() {
    if (!ddFactories) return;
    std::vector<tartlet::DropdownOption> options;
    for (const std::string& cell : factories) options.push_back({cell, {}});
    ddFactories->options(std::move(options));
}

void UIFactoryPanel::ShowFactoryPanel() {
    if (content) content->SetActive(!factories.empty());
}
