#pragma once
// The board view: the component on the board object (which also carries the rules engine,
// Match3::Match3Logic). It owns the level's board model (`field`), builds a level from the
// catalogue, keeps one piece object per cell in `jewels` and one tile object per cell and layer,
// maps between cells and board points, and turns touch into cells for the rules.
//
// The rules read and write the board through it: they find a cell's piece (GetJewel), add and
// remove pieces (AddJewel, RemoveJewel), move them between cells (SetJewel, SwapJawels) and ask
// for cells' points. The cell-damage rules (OnMatchJewel, OnDestroyTile, the Damage operations,
// the unlocking routine) are also operations of this class.
//
// The model is authoritative and the view follows it: AddJewel and RemoveJewel write a cell's
// piece type, AddTile and RemoveTile its layers; SetJewel and SetTile change only the view. Piece,
// tile and marker objects come from the object pool (Spawner) by name: a tile is named like its
// layer ("Brick"), an entry marker "EnterPoint". A board without a pool (the rules' tests) gets
// bare piece objects and keeps layers in the model only.
//
// Cells sit 0.65 units apart around the board object's origin, which is the board's centre; the
// board-local point of (i, j) is (0.65 i, -0.65 j) + quadOffset - offset. World points add the
// board object's world position and no scale, so they hold while the board's world scale is 1.
//
// The board object is inactive until the level starts; its first start builds the selected level
// of the catalogue on a delayed "Init" (GameFieldLevel.cpp).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"
#include "match3/model/Index.h"

#include "core/pool/TemplateName.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class Jewel;
struct LevelLists;

namespace Match3 {
class Field;
class Match3Logic;
}  // namespace Match3

class GameField : public tartlet::Component {
public:
    using Index = Match3::Index;
    using CellFlag = Match3::CellFlag;

    GameField();
    ~GameField() override;
    static void Describe(tartlet::Schema<GameField>& schema);

    // ---- what the rules read
    /// True while the board's show animation runs.
    bool Animating = false;
    /// Half a cell: a cell's point is its centre.
    glm::vec2 quadOffset{Match3::kCellSize / 2, -Match3::kCellSize / 2};
    std::unique_ptr<Match3::Field> field;       // the level's board, made with the component
    std::vector<tartlet::Ref<Jewel>> jewels;    // the piece of each cell, by cell number; none = no piece
    tartlet::Ref<Match3::Match3Logic> m3Logic;  // the rules engine on the same object
    bool useInput = true;                       // board input allowed
    /// While not empty, the only cells that take presses and drag targets (a tutorial step's list).
    std::vector<int> canUseIters;
    /// The cell may be pressed or dragged onto under canUseIters.
    bool CanTouchCell(int itr) const {
        return canUseIters.empty() || std::find(canUseIters.begin(), canUseIters.end(), itr) != canUseIters.end();
    }
    std::vector<int> stepNewItr;  // cells the scripted steps still have to bring in

    // ---- scene data
    /// One piece template per piece type, indexed by type.
    std::vector<TemplateName> JewelTemplates;
    /// The selection marker; hidden on creation.
    tartlet::Ref<tartlet::Object> jewelSelect;
    /// Parent of the cell background pieces and the wind paths; the board object when not set.
    tartlet::Ref<tartlet::Object> fieldBG;
    /// Parent of the border pieces; on a multi-screen level, of one holder "Display" + k a screen.
    tartlet::Ref<tartlet::Object> fieldOutline;
    /// The border pieces now shown.
    std::vector<tartlet::Ref<tartlet::Object>> cellOutlineList;

    // ---- placement
    /// Half the board: (0.325 rows, -0.325 cols), set whenever the board is sized.
    glm::vec2 offset{0, 0};
    /// The board object's world x and y, taken on creation and after fitting.
    glm::vec2 fieldOffset{0, 0};
    /// The board object's world position on creation; every build fits the board from here.
    glm::vec3 startPosition{0};

    /// A piece left a cell (after the model's type became -1 and the piece went back to the pool).
    tartlet::Event<int> OnDestroyJewel;
    /// A layer tile came or went.
    tartlet::Event<CellFlag> OnChangeFieldByTileEvent;

    // ---- pieces
    /// On a free cell: a new piece of that type, placed at the cell; none (and an error) when busy.
    Jewel* AddJewel(int itr, int type);
    Jewel* AddJewel(Index index, int type);
    /// The piece of a cell, or none.
    Jewel* GetJewel(int itr) const;
    /// A piece object of that type from the pool, under the board; the model is not touched.
    Jewel* GetNewJewel(int type);
    /// Type -1 in the model, the piece back to the pool, the slot emptied, then OnDestroyJewel.
    void RemoveJewel(int itr);
    /// Stores a piece in a cell's slot (ignored outside); the model is not touched.
    void SetJewel(int itr, Jewel* piece);
    /// Exchanges two cells' types in the model and their pieces in the slots, at once.
    void SwapJawels(int itr1, int itr2);
    bool IsJewelDown(int itr) const;
    bool IsJewelDown(Index index) const;
    /// Cells whose piece is a tappable bonus piece, into `buffer`.
    std::vector<int>& GetAllBombItrs(std::vector<int>& buffer) const;
    /// Some cell that is not busy holds a bonus piece.
    bool HasAnyBombs() const;
    /// Some armed double bomb (type 14) is on the board.
    bool ContainsDoubleBomb() const;
    /// The colour with most uncovered pieces (ties to the lower one); -1 for none.
    int GetMostElement() const;
    std::vector<int> GetMostElements() const;
    /// The colours of the level's colour table, in table order, into `list`.
    std::vector<int>& GetTypesJewelAll(std::vector<int>& list) const;
    /// A random colour of the level's chances on the cell, avoiding a match where it can.
    void SetSafeRandomType(int itr, bool canCheckFall);
    /// Every bonus piece on a free cell is hit, 0.2 s apart; then 1 s and a frame.
    tartlet::Routine ExploudAllBomb();
    /// The start boosters and the crown streak's reward fly onto the board; input is off meanwhile.
    tartlet::Routine EmitStartBonuses();
    /// A plain piece becomes a bonus piece of that kind after a flight from off the board.
    tartlet::Routine ShowBomb(Match3::BonusType kind, std::shared_ptr<std::vector<int>> usedCells);

    // ---- tiles
    /// Unless the cell has one: a tile named like the layer, at the cell. Sets the layer in the
    /// model and raises OnChangeFieldByTileEvent; an existing tile only restores a missing layer.
    /// Layers without tiles (None, Bee, Hidden) only set the model's layer.
    tartlet::Object* AddTile(int itr, CellFlag layer);
    tartlet::Object* AddTile(Index index, CellFlag layer);
    /// The tile, or none (also for a layer without tiles).
    tartlet::Object* GetTile(int itr, CellFlag layer) const;
    tartlet::Object* GetTile(CellFlag layer, int itr) const { return GetTile(itr, layer); }
    /// Clears the layer in the model; a tile of it goes back to the pool (and the event is raised).
    void RemoveTile(int itr, CellFlag layer);
    /// Stores a tile in the registry (no model change); ignored for layers without tiles.
    void SetTile(int itr, CellFlag layer, tartlet::Object* tile);
    /// Number of cells whose model carries the layer.
    int GetTileCount(CellFlag layer) const;
    /// A layer that keeps tiles: not None, Bee or Hidden (nor a set of several).
    static bool IsValidFlag(CellFlag layer);
    /// Syrup draws below everything else: order itr - numCells + 1 on the tile's first sprite.
    void SortingSyrup(int itr, tartlet::Object* tile) const;
    /// The tile layers, in declaration order.
    const std::vector<CellFlag>& flagsTypes() const { return _flagsTypes; }
    /// The piece, the background piece and every tile of a cell.
    std::vector<tartlet::Object*> GetCellObjects(Index index) const;
    void ShowCellObjects(Index index);
    /// Busy both, exchange everything of the two cells, unbusy after `seconds` - 0.05.
    void SwapAllObjects(int itr1, int itr2, float seconds);
    /// Unless the cell has one: an "EnterPoint" marker at the cell.
    void AddEnterPoint(Index index);
    /// The cell's entry marker back to the pool.
    void RemoveEnterPoint(int itr);
    tartlet::Object* GetEnterPoint(int itr) const;
    /// Every tile of the cell back to the pool, then the model cell cleared.
    void RemoveFlags(int itr);
    /// RemoveFlags, RemoveJewel and the model cell cleared; with clearWind every cell's wind too.
    void ClearFieldCell(int itr, bool clearWind);
    /// Every cell cleared.
    void ClearField();
    /// The cell's background piece, or none.
    tartlet::Object* GetFieldBg(int itr) const;
    /// The cells a scripted step revealed get their border and lose the moving-cell backing.
    void RemoveStepItr(const std::vector<int>& newItrStep);
    /// At the end of a build in play: the cells that scripted steps bring in later are hidden.
    void HiddenObjects();

    // ---- the level editor's marks (GameFieldEditor.cpp)
    /// True while an EditorField sits on the board object.
    bool isEdit() const;
    /// Editor only: the cell's wind marker replaced by the template named like the direction
    /// ("WindUp" ...); none for WindDown.
    void AddWind(Index index, int windType);
    void RemoveWindMarkers();
    /// Editor only: the cell's wind marker back to the pool, and forgotten.
    void RemoveWind(int itr);
    /// Editor only: a covering tile (gift, syrup) is drawn see-through, so the piece under it shows.
    static void EditSetGift(tartlet::Object& tile);

    // ---- points
    /// The board-local point of a cell: (0.65 i, -0.65 j) and the board's offsets.
    glm::vec3 IndexToWorldPoint(Index index) const;
    /// IndexToWorldPoint plus the board object's world position.
    glm::vec3 IndexToGlobalPoint(Index index) const;
    /// A board-local point plus the board object's world position.
    glm::vec3 WorldToGlobalPoint(glm::vec3 point) const;
    /// The cell of a board-local point, each quotient truncated toward zero; it may lie outside
    /// the board.
    Index WorldPointToIndex(float x, float y) const;
    /// The cell of a world point (the inverse of IndexToGlobalPoint).
    Index GlobalPointToIndex(glm::vec3 point) const;
    /// The board y of the first cell of the column that is not Blank, Empty or Hidden.
    float GetVisiblePos(Index index) const;
    bool IsCellBlank(Index index) const;
    bool IsCellBlank(int itr) const;
    /// A cell that holds nothing for now (Blank, Empty or Hidden); false off the board.
    bool IsTempCell(Index index) const { return IsCellBlank(index); }
    /// On the board with a syrup source; false off the board.
    bool IsCellPortal(int itr) const;
    bool IsCellPortal(Index index) const;
    /// The last row, or every cell below it in its column is blank.
    bool IsBottomCell(Index index) const;
    /// The first row, or every cell above it in its column is blank.
    bool IsTopCell(Index index) const;
    /// Where a line bonus's sweep from the cell ends (board-local): at the first cookie met within
    /// n - 2 cells (n the board's length that way), else 10.2 units beyond the cell n - 2 away.
    glm::vec3 GetLineLeftPos(Index index) const;
    glm::vec3 GetLineRightPos(Index index) const;
    glm::vec3 GetLineUpPos(Index index) const;
    glm::vec3 GetLineDownPos(Index index) const;
    glm::vec3 fieldRealScale() const;

    // ---- building a level (GameFieldLevel.cpp)
    /// Builds the selected level of the catalogue; a 9 x 9 empty board when none is selected.
    void LoadLevel();
    /// Sizes the view to the model: the rules' arrays, the piece, background and tile tables, offset.
    void InitArrays();
    /// A 9 x 9 empty board.
    void SetDefaultField();
    /// Centres the board on its visible cells.
    void Shrink();
    /// The first start's build, on a delayed call.
    void Init();
    /// A restart: every cell cleared and the level built again.
    void Reset();

    // ---- colour chances and the first fill (GameFieldChances.cpp)
    /// The colour table from the selected level's "typesChance"; an empty or unusable text keeps
    /// the table the board has.
    void RefreshChanceByLevel();
    /// The colour table: colour and weight, in the order it was filled.
    const std::vector<std::pair<int, int>>& GetChanses() const { return _chanceTypesJewel; }
    /// Replaces the colour table (the level editor; tests).
    void SetChanses(std::vector<std::pair<int, int>> table);
    /// Colours 0 to 4, 100 each: the table of a new board.
    static std::vector<std::pair<int, int>> DefaultChances();
    /// A colour drawn by the table's weights.
    int GetRandomTypeJewel();
    /// The weighted draw for a given r in [0, sum of weights).
    int TypeForDraw(int r) const;
    /// Any colour of the table but garbage (15), avoiding a match where it can; for covered cells.
    void SetSafeRandomTypeBesides(int itr, bool canCheckFall);
    /// The first fill: every empty cell gets a colour that makes no match, then a move is ensured.
    void FillEmptyCells();
    /// The fill of a two-colour level: the colours alternate by cell number.
    void FillEmptyCellChess();
    /// Piece type -> number of cells holding it, in order of first appearance.
    std::vector<std::pair<int, int>> GetTypesInField() const;

    // ---- backdrop and border (GameFieldBackdrop.cpp)
    /// Cell backgrounds, the border and the wind paths, made again.
    void GenerateBG();
    /// The border made again; the given cells count as outside.
    void GenerateOutline(const std::vector<int>& outsideCells);
    /// The border holder of a screen under fieldOutline, or none.
    tartlet::Object* OutlineHolder(int display) const;

    // ---- show and hide (GameFieldShow.cpp)
    /// Sets Animating and starts the reveal (scene-bound).
    void ShowStartFx();
    /// The board grows in, column by column; with several screens, screen by screen.
    tartlet::Routine AnimateShow();
    /// Starts the board's disappearance.
    void HideFx();
    /// The board shrinks away cell by cell.
    tartlet::Routine AnimateHide();
    /// Scale-in over 0.3 s on unscaled time, from zero at once; with overshoot it eases out back.
    void ShowObject(tartlet::Object* obj, bool overshoot);
    /// Scale-out to zero over 0.3 s on unscaled time, alongside what the object's runner holds.
    void HideObject(tartlet::Object* obj);
    /// ShowObject (with overshoot) on a cell's cover pieces and its objects.
    void ShowCoverAndCell(int itr);
    /// HideObject on a cell's cover pieces and its objects.
    void HideCoverAndCell(int itr);
    /// Sets Hidden in the model and deactivates the cell's objects.
    void HideCellObjects(int itr);

    // ---- selection marker
    void OnSelectJewel(Index index);
    void OnUnselectJewel();

    // ---- pointer input (GameFieldInput.cpp); points are world points of the pointer
    /// A press: selects the cell under it, or a basket; a tap on a bonus piece arms or fires it.
    void OnPointerPress(glm::vec3 pointerWorld);
    /// A drag step: over half a cell from the press asks for a swap with that neighbour, or draws
    /// the basket's path.
    void OnPointerDrag(glm::vec3 pointerWorld);
    /// The end of a press: a basket with a path collects it.
    void OnPointerRelease(glm::vec3 pointerWorld);
    /// The pointer on the board, in board-local units: measured from the board's real position,
    /// so it holds while the board glides between screens and after it was fitted.
    glm::vec2 GetMousePosition(glm::vec3 pointerWorld) const;
    /// A first tap arms a bonus piece, a second one within 1.6 s fires it and counts a move.
    void OnTapJewel(Index index);
    /// One drag step of the basket's path.
    void BasketLogic(glm::vec3 pointerWorld);
    /// The selected basket collects its path.
    void ExecuteBasket();
    /// Board-local point of the last press.
    glm::vec2 mouseDownPoint{0, 0};
    /// The pointer's last world point, as the touch surface reported it.
    glm::vec3 pointerWorld{0};

    // ---- cell damage: what a hit does to the layers of a cell and its neighbours
    void OnMatchJewel(int itr, Match3::MatchType matchType, bool useItem, bool canCheckNext,
                      bool destroyNeighboursAdditional);
    void OnDestroyTile(int itr, CellFlag flag, bool useItem, bool ignoreLocks);
    void DestroyTile(int itr, CellFlag flag);
    void DamageTile(int itr, CellFlag flag);
    void DamageAppleBox(int itr, CellFlag flag);
    void DamageGrowing(int itr, CellFlag flag);
    void DamageNut(int itr, Match3::MatchType matchType);
    void DamageCookie(int itr, Match3::MatchType matchType);
    Jewel* ReplaceType(int itr, int jewelType);
    tartlet::Routine _UnlockCell(int itr, float time, bool check);
    int GetAppleBox(int itr) const;
    void GrowingExplodeEffect(int itr);
    int GetRandomItr(int filterType);
    bool CanUseCellForSpread(int itr, int filterType);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    /// The tile registry of a layer, or none for a layer without tiles.
    std::vector<tartlet::Ref<tartlet::Object>>* Tiles(CellFlag layer);
    const std::vector<tartlet::Ref<tartlet::Object>>* Tiles(CellFlag layer) const;
    /// A pooled object by asset name under the board at the cell; none without a pool or asset.
    tartlet::Object* TakeAt(std::string_view assetName, Index index);
    /// Gives an object back to the pool (or destroys it when there is none).
    void GiveBack(tartlet::Object* obj);
    /// The view's per-cell tables and offset for the model's size (InitArrays without the rules).
    void SizeView();
    void BuildCell(int itr, const LevelLists& lists);
    tartlet::Object* MakeLayerTile(int itr, CellFlag layer);
    void MakeDefaultEnterPoints(bool anyGiven);
    void MakeWindPath(int start);
    /// The line end of one direction, in cell steps.
    glm::vec3 GetLineEndPos(Index index, int di, int dj) const;
    tartlet::Routine UnlockAfter(int itr1, int itr2, float seconds);
    void PlaceCherries();
    /// The cells of the show sequence's pass over a 9 x 11 window from (i0, j0), column by column.
    tartlet::Routine RevealWindow(int i0, int j0);
    void SetOutlineScale(glm::vec3 scale);

    std::map<int, tartlet::Ref<tartlet::Object>> enterPoints;  // entry markers by cell
    std::map<CellFlag, std::vector<tartlet::Ref<tartlet::Object>>> _tiles;
    std::vector<tartlet::Ref<tartlet::Object>> _fieldBgObjects;
    std::vector<CellFlag> _flagsTypes;
    std::vector<std::pair<int, int>> _chanceTypesJewel;  // colour and weight, in table order
    int _chanceJewelAll = 0;                             // the weights' sum
    std::vector<tartlet::Ref<tartlet::Object>> _windViews;
    std::map<int, tartlet::Ref<tartlet::Object>> _windMarkers;  // the editor's, by cell
    Index _lastTrySelectIndex = Index::None();                  // the neighbour the running drag selected
    bool _multiTouchBefore = false;                             // the pointer's multi-touch before the board took it
};
