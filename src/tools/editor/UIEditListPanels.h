#pragma once
// The editor's two lists of cells: the screens of a multi-screen level (UIEditDisplaysPanel, one
// pivot a row) and the scripted steps (UIEditStepsPanel: the move, two cells that exchange, and a
// cell that is revealed). Each panel edits a static working list: EditorField::ResetField hands it
// the opened level's list (Load), and EditorField::Save copies it back. Opening a panel builds a
// row per entry from the row template (its container's first child); closing it, or Reset,
// rebuilds the list from the rows. A row that cannot be read is logged and left out alone.
//
// While a row input is focused, a press on the board writes the cell under the pointer into it
// (EditorField passes the press here instead of painting) and the marker `select` (by default the
// board's child "Select") shows that cell. The screens panel also outlines each screen's 9 x 11 window on the overlay.

#include "engine/core/Component.h"
#include "engine/overlay/Overlay.h"
#include "match3/levels/LevelManager.h"

#include <optional>
#include <vector>

class GameField;

namespace tartlet {
class InputField;
}

/// What both panels share; the rows' inputs are read in the order of the row's hierarchy.
class UIEditCellListPanel : public tartlet::Component {
public:
    /// The open panel with a selected input, which takes board presses; none otherwise.
    static tartlet::Ref<UIEditCellListPanel> picking;

    void Show();
    void Hide();
    /// The rows back into the static list.
    void Reset();
    void OnClickPlusBtn();
    void OnClickDestroyBtn(tartlet::Object* row);
    void SelectInputField(tartlet::InputField* input);
    /// A board press at the cell; false when it was off the board or no input is selected.
    bool OnClickGameField(int itr);
    /// The rows again from the static list (after a level change while open).
    void RebuildRows();

    tartlet::Ref<tartlet::Object> Contant;
    tartlet::Ref<tartlet::Object> select;
    tartlet::Ref<GameField> gf;
    tartlet::Ref<tartlet::InputField> _selectField;

protected:
    template <typename T>
    static void DescribeList(tartlet::Schema<T>& schema);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The row's texts for entry `index` of the static list; the list's length.
    virtual std::vector<int> EntryValues(std::size_t index) const = 0;
    virtual std::size_t EntryCount() const = 0;
    /// The new list from the rows' numbers; a row is none when it could not be read.
    virtual void StoreRows(const std::vector<std::optional<std::vector<int>>>& rows) = 0;
    virtual std::vector<int> NewEntry() const = 0;

    tartlet::Object* rowTemplate() const;
    std::vector<tartlet::InputField*> RowInputs(tartlet::Object& row) const;
    void AddRow(const std::vector<int>& values);
    void MoveMarker(int itr);
};

class UIEditDisplaysPanel : public UIEditCellListPanel, public tartlet::OverlayClient {
public:
    static inline std::vector<LevelManager::DisplayData> displays;
    static tartlet::Ref<UIEditDisplaysPanel> inst;
    static void Describe(tartlet::Schema<UIEditDisplaysPanel>& schema);

    static void Load(std::vector<LevelManager::DisplayData> list);
    /// The boxes of the window around a pivot, without the pivot: cells (i, j), i outer.
    static std::vector<glm::ivec2> WindowCells(int pivot, int cols);
    void DrawOverlay(tartlet::Overlay& overlay) override;

    static constexpr int kHalfWidth = 4;                                                // a screen is 9 columns
    static constexpr int kHalfHeight = 5;                                               // and 11 rows
    float _debugXOffset = 20, _debugYOffset = 20, _debugWidth = 40, _debugHeight = 40;  // pixels

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    std::vector<int> EntryValues(std::size_t index) const override { return {displays[index].pivot}; }
    std::size_t EntryCount() const override { return displays.size(); }
    void StoreRows(const std::vector<std::optional<std::vector<int>>>& rows) override;
    std::vector<int> NewEntry() const override { return {-1}; }
};

class UIEditStepsPanel : public UIEditCellListPanel {
public:
    static inline std::vector<LevelManager::StepData> steps;
    static tartlet::Ref<UIEditStepsPanel> inst;
    static void Describe(tartlet::Schema<UIEditStepsPanel>& schema);

    static void Load(std::vector<LevelManager::StepData> list);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    std::vector<int> EntryValues(std::size_t index) const override;
    std::size_t EntryCount() const override { return steps.size(); }
    void StoreRows(const std::vector<std::optional<std::vector<int>>>& rows) override;
    std::vector<int> NewEntry() const override { return {-1, -1, -1, -1}; }
};

/// A row of either panel: its remove button calls the panel with the row. A plain row's inputs
/// are read in the order of its hierarchy; the two kinds below name theirs.
class UIEditListRow : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIEditListRow>& schema);
    void Remove();
    /// The row's inputs in the order of the entry's numbers.
    virtual std::vector<tartlet::InputField*> Inputs() const;
};

/// A row of the screens panel: the cell its screen centres on.
class UIDisplayEditItem : public UIEditListRow {
public:
    static void Describe(tartlet::Schema<UIDisplayEditItem>& schema);
    std::vector<tartlet::InputField*> Inputs() const override;

    tartlet::Ref<tartlet::InputField> Pivot;
};

/// A row of the steps panel: after which move, the two cells that exchange, the cell revealed.
class UIEditStepItem : public UIEditListRow {
public:
    static void Describe(tartlet::Schema<UIEditStepItem>& schema);
    std::vector<tartlet::InputField*> Inputs() const override;

    tartlet::Ref<tartlet::InputField> step;
    tartlet::Ref<tartlet::InputField> itrStart;
    tartlet::Ref<tartlet::InputField> itrEnd;
    tartlet::Ref<tartlet::InputField> itrNew;
};
