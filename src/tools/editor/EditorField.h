#pragma once
// The level editor's painter: the component on the editor scene's board object, beside the board
// view (GameField) and the disabled rules engine. The palette's buttons choose one mode (a piece
// type, a layer, a wind, the special mark, adding or removing entry cells, or the eraser); a press
// on the board's collider then changes that one cell, straight in the board model and the board's
// piece and tile objects, since nothing falls or matches while the board component is disabled.
//
// Save turns the painted board back into the per-cell lists of the selected level of the catalogue
// (LevelManager) and writes "levels.xml" in the data folder; ResetField throws unsaved paint away
// and builds the selected level again. The cell painting itself is in EditorFieldPaint.cpp.
//
// One per editor scene; it is `inst` from creation to destruction.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "match3/Match3Types.h"

#include <string>
#include <vector>

class GameField;

namespace tartlet {
class Dropdown;
class Text;
class InputField;
}  // namespace tartlet

class EditorField : public tartlet::Component, public tartlet::IPointerDown {
public:
    using CellFlag = Match3::CellFlag;

    static tartlet::Ref<EditorField> inst;
    static void Describe(tartlet::Schema<EditorField>& schema);

    // ---- palette: each leaves exactly its own mode active
    void OnSelectJewel(int jewelType);
    void OnDelSelect();
    void OnSelectWind(int windType);
    /// Layers of bits 0 to 30, as the 32-bit value the buttons pass (widened with its sign).
    void OnSelectFlag(int flag);
    /// The higher layers by a small offset (1 TruePortalExit ... 10 Cats3); others change nothing.
    void OnSelectFlagAdditional(int offset);
    void OnSelectSpecial();
    void OnSelectEnterPoint();
    void OnSelectEnterPointDestroy();

    int SelectedPortalId() const { return selectedPortalId; }
    /// Also shows the number in the portal id input.
    void SelectedPortalId(int id);
    /// The typed id when it is a whole number of 0 or more, else 0.
    void OnSelectPortalId();
    /// The board was dragged: the next press only ends the drag.
    void IsDRAG() { isDrag = true; }

    // ---- painting (EditorFieldPaint.cpp)
    /// Paints the cell under a board-local point (what a press does); false outside the board.
    bool PaintAt(glm::vec2 boardPoint);
    /// Paints one cell with the current mode.
    void PaintCell(int itr);
    /// The board view's paint-one-cell: a piece type (0 or more) or a layer (None: erase).
    void EditorSetData(int itr, int jewelType, CellFlag flag);

    // ---- the level
    void ResetField();
    /// The form and the board into the selected level; then the catalogue is written. False (and
    /// a message, the level untouched) when the form is refused.
    bool Save();
    /// Save, then the level scene plays the selected level.
    void PlayGame();
    /// Takes the size inputs; refuses sizes that are not 1 to kMaxSide. The board shows empty at
    /// the new size, which reaches the catalogue at the next Save.
    void ResizeField();
    /// A size change; false (nothing changed) for a side outside 1 to kMaxSide.
    bool Resize(int rows, int cols);
    void OnClearDown();
    /// Every piece removed, then every cell that can hold one gets a random colour of the level.
    void FillField();
    /// The catalogue of the form's version from the maker's web server (LevelManager).
    void LoadFromServer();
    /// The player's save cleared and written (to play the levels as a new player).
    void ResetSave();
    void OnClickNextLevel();
    void OnClickPrevLevel();
    void OnClickPlusChapter();
    void OnSelectChapter(int value);
    /// The chapter picker offers "0" to the last chapter and shows the selected one.
    void RefreshChapters();
    /// The chapter and the selected level (1-based) in the level label.
    void ShowLevelNumber();
    /// A marker on every cell whose wind is not down, as the model has it.
    void ShowWinds();

    static constexpr int kMaxSide = 30;
    static constexpr int kFactoryChance = 20;  // percent, for a newly painted factory

    int selectJewelType = -1;
    CellFlag selectFlag = CellFlag::None;
    int selectWindType = -1;
    int selectedPortalId = 0;
    bool selectSpecial = false;
    bool selectEnterPoint = false;
    bool selectEnterPointDestroy = false;
    bool isDrag = false;
    /// The cells whose piece the level leaves to chance (a 0 in its types) and that no palette
    /// piece has touched since the level was opened: a save writes 0 for them again, not the
    /// colour that the board happened to draw.
    std::vector<bool> randomCells;
    /// The cells marked special by the level and by the palette, in that order: a save writes
    /// those whose piece is still special, and not the pieces that the board's special chance
    /// marked while it filled the open level.
    std::vector<int> specialCells;

    tartlet::Ref<tartlet::Text> numLevelLabel;
    tartlet::Ref<tartlet::InputField> PortalIdField;
    tartlet::Ref<tartlet::Dropdown> chapterDropdown;
    tartlet::Ref<tartlet::InputField> rowsInput;
    tartlet::Ref<tartlet::InputField> colsInput;
    tartlet::Ref<GameField> gf;

    /// A press on the board's collider: ends a drag, or hands the cell to a list panel that is
    /// picking one, or paints it.
    void OnBoardPressed(const tartlet::PointerData& pointer);
    void OnPointerDown(tartlet::PointerData& pointer) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ClearModes();
    void AddLayer(int itr, CellFlag layer);
    void TakeLayer(int itr, CellFlag layer);
    void ForgetLinked(int itr);
    void ClearCell(int itr);
    void StripLayers(int itr);
    void PrepareA(int itr);
    void PrepareB(int itr);
    void PrepareC(int itr);
    void AddBlock(int itr, CellFlag layer, bool clearEach);
    void RemoveAppleBlock(int itr);
};
