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

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"
#include "match3/model/Index.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class Jewel;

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
    std::unique_ptr<Match3::Field> field;       // the level's board, made with the component
    std::vector<tartlet::Ref<Jewel>> jewels;    // the piece of each cell, by cell number; none = no piece
    tartlet::Ref<Match3::Match3Logic> m3Logic;  // the rules engine on the same object
    bool useInput = true;                       // board input allowed
    std::vector<int> stepNewItr;                // cells the scripted steps still have to bring in
    /// Draw order of syrup tiles.
    static constexpr int SortingSyrup = 10;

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
    /// A plain piece becomes a bonus piece of that kind after a flight from off the board.
    tartlet::Routine ShowBomb(Match3::BonusType kind, std::shared_ptr<std::vector<int>> usedCells);

    // ---- tiles
    tartlet::Object* AddTile(int itr, CellFlag layer);
    tartlet::Object* GetTile(int itr, CellFlag layer) const;
    tartlet::Object* GetTile(CellFlag layer, int itr) const { return GetTile(itr, layer); }
    void RemoveTile(int itr, CellFlag layer);
    /// The piece, the background piece and every tile of a cell.
    std::vector<tartlet::Object*> GetCellObjects(Index index) const;
    void ShowCellObjects(Index index);
    /// Busy both, exchange everything of the two cells, unbusy after `seconds` - 0.05.
    void SwapAllObjects(int itr1, int itr2, float seconds);
    void RemoveEnterPoint(int itr);
    void RemoveStepItr(const std::vector<int>& itrs);

    // ---- points
    /// The board-local point of a cell: (0.65 i, -0.65 j) and the board's offsets.
    glm::vec3 IndexToWorldPoint(Index index) const;
    /// IndexToWorldPoint plus the board object's world position.
    glm::vec3 IndexToGlobalPoint(Index index) const;
    /// The cell of a board-local point; it may lie outside the board.
    Index WorldPointToIndex(float x, float y) const;
    /// The board y of the first cell of the column that is not Blank, Empty or Hidden.
    float GetVisiblePos(Index index) const;
    bool IsCellBlank(Index index) const;
    bool IsCellBlank(int itr) const;
    glm::vec3 fieldRealScale() const;

    // ---- selection marker
    void OnSelectJewel(Index index);
    void OnUnselectJewel();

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
};
