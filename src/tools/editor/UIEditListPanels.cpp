// The screens and steps panels: rows from the working lists, back again, and picking cells.
#include "tools/editor/UIEditListPanels.h"

#include "board/GameField.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "match3/model/Field.h"

#include <charconv>

// Lets a designer edit lists of whole numbers as rows of input fields, and fill a field by
// pressing a cell of the board. The shared base copies rows from a hidden template, and each panel
// translates between its own list and plain numbers. Enabling a panel builds the rows from the
// list and disabling it reads them back through Reset, so in between the edits live only in the
// fields. The static picking names the panel whose field was chosen last, until that panel closes.
tartlet::Ref<UIEditCellListPanel> UIEditCellListPanel::picking;
tartlet::Ref<UIEditDisplaysPanel> UIEditDisplaysPanel::inst;
tartlet::Ref<UIEditStepsPanel> UIEditStepsPanel::inst;

template <typename T>
void UIEditCellListPanel::DescribeList(tartlet::Schema<T>& schema) {
    using Base = UIEditCellListPanel;
    // The members belong to the base, but the schema is typed by the concrete panel, so their
    // pointers are cast to T. This way both panels share one description.
    schema.Field("Contant", static_cast<tartlet::Ref<tartlet::Object> T::*>(&Base::Contant)).Required();
    schema.Field("select", static_cast<tartlet::Ref<tartlet::Object> T::*>(&Base::select));
    schema.Operation("Show", &Base::Show);
    schema.Operation("Hide", &Base::Hide);
    schema.Operation("Reset", &Base::Reset);
    schema.Operation("OnClickPlusBtn", &Base::OnClickPlusBtn);
}

void UIEditDisplaysPanel::Describe(tartlet::Schema<UIEditDisplaysPanel>& schema) {
    DescribeList(schema);
}
TARTLET_COMPONENT(UIEditDisplaysPanel)

void UIEditStepsPanel::Describe(tartlet::Schema<UIEditStepsPanel>& schema) {
    DescribeList(schema);
}
TARTLET_COMPONENT(UIEditStepsPanel)

void UIEditListRow::Describe(tartlet::Schema<UIEditListRow>& schema) {
    schema.Operation("Remove", &UIEditListRow::Remove);
}
TARTLET_COMPONENT(UIEditListRow)

void UIDisplayEditItem::Describe(tartlet::Schema<UIDisplayEditItem>& schema) {
    schema.Base<UIEditListRow>();
    schema.Field("Pivot", &UIDisplayEditItem::Pivot).Required();
}
TARTLET_COMPONENT(UIDisplayEditItem)

void UIEditStepItem::Describe(tartlet::Schema<UIEditStepItem>& schema) {
    schema.Base<UIEditListRow>();
    schema.Field("step", &UIEditStepItem::step).Required();
    schema.Field("itrStart", &UIEditStepItem::itrStart).Required();
    schema.Field("itrEnd", &UIEditStepItem::itrEnd).Required();
    schema.Field("itrNew", &UIEditStepItem::itrNew).Required();
}
TARTLET_COMPONENT(UIEditStepItem)

namespace {

constexpr std::string_view kMarkerName = "Select";

// The text counts only if the whole of it is one int: "12" and "-1" are read, while an empty text,
// "12a", " 7" and a number too large for int give nothing.
std::optional<int> ReadWhole(const std::string& text) {
    int value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<tartlet::InputField*> UIEditListRow::Inputs() const {
    return object().GetComponentsInChildren<tartlet::InputField>(true);
}

std::vector<tartlet::InputField*> UIDisplayEditItem::Inputs() const {
    return {Pivot.get()};
}

std::vector<tartlet::InputField*> UIEditStepItem::Inputs() const {
    // Values are matched to inputs by position, so this order must stay the same as in EntryValues
    // and StoreRows.
    return {step.get(), itrStart.get(), itrEnd.get(), itrNew.get()};
}

void UIEditListRow::Remove() {
    if (auto* panel = object().GetComponentInParent<UIEditCellListPanel>()) panel->OnClickDestroyBtn(&object());
}

// ---- the family

void UIEditCellListPanel::OnCreated() {
    // The first child of Contant is only the pattern for new rows. It stays hidden, and the loops
    // over the rows start at 1 to pass it by.
    if (tartlet::Object* row = rowTemplate()) row->SetActive(false);
    if (!gf) gf = engine().FindObjectOfType<GameField>(true);
    // The marker lives on the board, as its child "Select", unless the scene names another.
    if (!select && gf) select = gf->object().Find(kMarkerName);
}

void UIEditCellListPanel::OnDestroyed() {
    if (picking.get() == this) picking = {};
}

void UIEditCellListPanel::Show() {
    object().SetActive(true);
}

void UIEditCellListPanel::Hide() {
    object().SetActive(false);
}

tartlet::Object* UIEditCellListPanel::rowTemplate() const {
    return Contant && !Contant->children().empty() ? Contant->children().front().get() : nullptr;
}

std::vector<tartlet::InputField*> UIEditCellListPanel::RowInputs(tartlet::Object& row) const {
    const UIEditListRow* item = row.GetComponent<UIEditListRow>();
    std::vector<tartlet::InputField*> inputs =
        item ? item->Inputs() : row.GetComponentsInChildren<tartlet::InputField>(true);
    // Inputs that are not set come as null and are dropped here, so callers can use each pointer
    // without a check.
    std::erase(inputs, nullptr);
    return inputs;
}

void UIEditCellListPanel::OnEnabled() {
    RebuildRows();
}

void UIEditCellListPanel::OnDisabled() {
    // Closing the panel is what stores the edits. The next opening rebuilds from the stored list,
    // so a row that could not be read is gone by then.
    Reset();
    if (picking.get() == this) picking = {};
}

void UIEditCellListPanel::RebuildRows() {
    MoveMarker(-1);
    // The chosen field sits in a row that is about to be destroyed, so it is let go first.
    _selectField = {};
    const auto& rows = Contant->children();
    for (std::size_t k = 1; k < rows.size(); ++k) engine().Destroy(rows[k].get());
    for (std::size_t index = 0; index < EntryCount(); ++index) AddRow(EntryValues(index));
}

void UIEditCellListPanel::AddRow(const std::vector<int>& values) {
    tartlet::Object* row = rowTemplate();
    if (!row || !row->data()) return;
    tartlet::Object* copy = engine().Instantiate(*row->data(), Contant.get());
    if (!copy) return;
    // The count includes the template and the new copy, so the first row of an empty list is named
    // Row1.
    copy->name("Row" + std::to_string(Contant->children().size() - 1));
    copy->SetActive(true);
    std::vector<tartlet::InputField*> inputs = RowInputs(*copy);
    // Stops at the shorter of the two lists, so surplus inputs keep the template's text and
    // surplus values are dropped.
    for (std::size_t k = 0; k < inputs.size() && k < values.size(); ++k) {
        inputs[k]->SetTextWithoutNotify(std::to_string(values[k]));
    }
}

// Reads the rows back into the panel's list through StoreRows. One unreadable field costs its
// whole row: a steps row of 2, 14, x, 15 is logged and passed on as an empty optional, while the
// other rows are still stored.
void UIEditCellListPanel::Reset() {
    MoveMarker(-1);
    std::vector<std::optional<std::vector<int>>> read;
    const auto& rows = Contant->children();
    for (std::size_t k = 1; k < rows.size(); ++k) {
        tartlet::Object& row = *rows[k];
        // A row that was just removed can still be among the children, and without this test it
        // would be stored again.
        if (row.isDestroying()) continue;
        std::vector<int> numbers;
        bool ok = true;
        for (tartlet::InputField* input : RowInputs(row)) {
            std::optional<int> value = ReadWhole(input->text());
            if (!value) {
                tartlet::Log::Warning("{} - row {}: '{}' is no whole number; the row is left out", object().name(), k,
                                      input->text());
                ok = false;
                break;
            }
            numbers.push_back(*value);
        }
        read.push_back(ok ? std::optional(numbers) : std::nullopt);
    }
    StoreRows(read);
}

void UIEditCellListPanel::OnClickPlusBtn() {
    // The new entry exists only as a row until Reset reads it into the list.
    AddRow(NewEntry());
}

void UIEditCellListPanel::OnClickDestroyBtn(tartlet::Object* row) {
    // The template must survive, since AddRow copies each new row from it.
    if (!row || row == rowTemplate()) return;
    // If the chosen input belongs to the row being removed, the choice is dropped, so a later
    // press on the board does not write into that row.
    if (_selectField && &_selectField->object() != row &&
        _selectField->object().GetComponentInParent<UIEditListRow>() == row->GetComponent<UIEditListRow>()) {
        _selectField = {};
    }
    engine().Destroy(row);
}

// Makes this panel the one that picks cells; a null input ends the picking. The marker moves to
// the cell the field already names, and hides when the text is no whole number or is below 0.
void UIEditCellListPanel::SelectInputField(tartlet::InputField* input) {
    _selectField = input;
    picking = input ? this : nullptr;
    std::optional<int> cell = input ? ReadWhole(input->text()) : std::nullopt;
    MoveMarker(cell && *cell >= 0 ? *cell : -1);
}

void UIEditCellListPanel::OnFrame() {
    // A row input that takes the focus becomes the one that board presses fill.
    const auto& rows = Contant->children();
    for (std::size_t k = 1; k < rows.size(); ++k) {
        for (tartlet::InputField* input : RowInputs(*rows[k])) {
            // Acts only when the focus reaches a different input. Losing the focus does not undo
            // the choice, so a press on the board can still fill the field.
            if (input->isFocused() && input != _selectField.get()) SelectInputField(input);
        }
    }
}

// True means the press was used to fill the chosen field. A press off the board, or with no field
// chosen, hides the marker and gives false.
bool UIEditCellListPanel::OnClickGameField(int itr) {
    const bool onBoard = gf && gf->field && itr >= 0 && itr < gf->field->numCells();
    if (!onBoard || !_selectField) {
        MoveMarker(-1);
        return false;
    }
    _selectField->text(std::to_string(itr));
    MoveMarker(itr);
    return true;
}

// Any number that is not a cell of the board hides the marker, and callers pass -1 for that
// purpose.
void UIEditCellListPanel::MoveMarker(int itr) {
    if (!select) return;
    if (itr < 0 || !gf || !gf->field || itr >= gf->field->numCells()) {
        select->SetActive(false);
        return;
    }
    glm::vec3 at = gf->IndexToGlobalPoint(gf->field->ItrToIndex(itr));
    // Only x and y follow the cell; the marker keeps its own depth.
    at.z = select->position().z;
    select->position(at);
    select->SetActive(true);
}

// ---- screens

void UIEditDisplaysPanel::OnCreated() {
    inst = this;
    UIEditCellListPanel::OnCreated();
}

void UIEditDisplaysPanel::OnDestroyed() {
    if (inst.get() == this) inst = {};
    UIEditCellListPanel::OnDestroyed();
}

void UIEditDisplaysPanel::Load(std::vector<LevelManager::DisplayData> list) {
    displays = std::move(list);
    // A hidden panel needs no rebuild here, because OnEnabled builds the rows from the new list
    // when it opens.
    if (inst && inst->object().activeInHierarchy()) inst->RebuildRows();
}

void UIEditDisplaysPanel::StoreRows(const std::vector<std::optional<std::vector<int>>>& rows) {
    displays.clear();
    for (const auto& row : rows) {
        if (row && !row->empty()) displays.push_back({(*row)[0]});
    }
}

// Lists the cells around a pivot without the pivot itself. With 9 columns, pivot 40 is (4, 4),
// since 40 / 9 is 4 with 4 left over. The window is not cut to the board, and a negative pivot or
// no columns gives an empty list.
std::vector<glm::ivec2> UIEditDisplaysPanel::WindowCells(int pivot, int cols) {
    std::vector<glm::ivec2> cells;
    if (pivot < 0 || cols <= 0) return cells;
    const int pi = pivot / cols;
    const int pj = pivot % cols;
    // Cells are (i, j) with itr = i * cols + j.
    for (int i = pi - kHalfWidth; i <= pi + kHalfWidth; ++i) {
        for (int j = pj - kHalfHeight; j <= pj + kHalfHeight; ++j) {
            if (i != pi || j != pj) cells.push_back({i, j});
        }
    }
    return cells;
}

void UIEditDisplaysPanel::DrawOverlay(tartlet::Overlay& overlay) {
    if (!gf || !gf->field) return;
    tartlet::Camera* camera = tartlet::Camera::main();
    if (!camera) return;
    std::optional<int> selected = _selectField ? ReadWhole(_selectField->text()) : std::nullopt;
    const auto& rows = Contant->children();
    for (std::size_t k = 1; k < rows.size(); ++k) {
        std::vector<tartlet::InputField*> inputs = RowInputs(*rows[k]);
        std::optional<int> pivot = inputs.empty() ? std::nullopt : ReadWhole(inputs[0]->text());
        if (!pivot || *pivot < 0) continue;
        // The pivot has a value here, so with no readable chosen field the two never match and the
        // frames are black. Rows that share the chosen number are all drawn in green.
        const tartlet::Colour colour =
            selected == pivot ? tartlet::Colour::Rgb(0x2fa84f) : tartlet::Colour::Rgb(0x000000);
        for (glm::ivec2 cell : WindowCells(*pivot, gf->field->cols())) {
            const glm::vec2 pixel = camera->WorldToScreen(gf->IndexToGlobalPoint(Match3::Index(cell.x, cell.y)));
            const glm::vec2 point = overlay.FromScreen(pixel);
            // The sizes and offsets are divided by the overlay's scale so that the frames keep
            // their size in pixels: at a scale of 2, a width of 60 is passed as 30.
            const float w = _debugWidth / overlay.scale();
            const float h = _debugHeight / overlay.scale();
            overlay.Frame(point.x - _debugXOffset / overlay.scale(), point.y - _debugYOffset / overlay.scale(), w, h,
                          colour, 2);
        }
    }
}

// ---- steps

void UIEditStepsPanel::OnCreated() {
    inst = this;
    UIEditCellListPanel::OnCreated();
}

void UIEditStepsPanel::OnDestroyed() {
    if (inst.get() == this) inst = {};
    UIEditCellListPanel::OnDestroyed();
}

void UIEditStepsPanel::Load(std::vector<LevelManager::StepData> list) {
    steps = std::move(list);
    if (inst && inst->object().activeInHierarchy()) inst->RebuildRows();
}

std::vector<int> UIEditStepsPanel::EntryValues(std::size_t index) const {
    const LevelManager::StepData& entry = steps[index];
    return {entry.step, entry.itrStart, entry.itrEnd, entry.itrNew};
}

void UIEditStepsPanel::StoreRows(const std::vector<std::optional<std::vector<int>>>& rows) {
    steps.clear();
    for (const auto& row : rows) {
        // Rows that could not be read or have fewer than four numbers are left out as well. The
        // three cell numbers are stored as typed, without a check against the board.
        if (!row || row->size() < 4 || (*row)[0] < 0) continue;  // a step below 0 is an unused row
        steps.push_back({(*row)[0], (*row)[1], (*row)[2], (*row)[3]});
    }
}
