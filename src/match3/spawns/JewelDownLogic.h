#pragma once
// The down items of the level in play: pieces of type 7 that cannot be matched and must be brought
// to the board's exit cells, where they leave and count for the goal "t_downElem". It decides when
// an entry cell produces a down item instead of a colour and what happens when one reaches an exit.
// The rules engine owns one; the board view sets it up (Init) once it has laid and filled a level.
//
// An exit is a cell whose forward neighbour (by its wind) is missing or Blank, or a cell waiting
// to be brought in by the step script; NotDown and true-portal entrances close a cell.

#include "engine/core/Handle.h"
#include "match3/model/Index.h"

#include <string_view>
#include <vector>

class GameField;
namespace tartlet {
class Object;
}

namespace Match3 {

struct Cell;

class JewelDownLogic {
public:
    /// The spawn rule of a level: its down-item element and the goal's count.
    struct Settings {
        int need = 0;  // the "t_downElem" goal's count; 0 for none
        int min = 0;
        int max = 0;  // 0 stands for `need`
        int num = 0;  // pieces destroyed between two spawns
    };

    static constexpr std::string_view kGoal = "t_downElem";
    static constexpr std::string_view kArrowAsset = "DownArrow";

    /// Counts the items on the board, takes the spawn rule and places the arrows.
    void Init(GameField& board, const Settings& settings);
    /// The same with the selected level of the catalogue (none: no down items).
    void Init(GameField& board);
    /// The exit arrows, placed again (after cells moved, or when the shown screen changed).
    void AddDownArrows();
    /// Whether the next entry spawn is a down item.
    bool CanSpawn() const;
    /// The exit check of every cell, last first; nothing when the level has no down items.
    void CheckAll();
    /// The exit check of one cell; true when a down item left the board there.
    bool CheckDown(Index index);
    bool CanValidDownCell(Index index) const;
    bool IsEndField(const Cell& cell, const Cell* next) const;
    bool IsHidden(const Cell& cell, const Cell* next) const;
    void OnSpawn();
    void OnDestroyJewel() { ++countDestroyJewels; }
    void OnDown();

    GameField* gf = nullptr;
    int countDestroyJewels = 0;
    int numDJByS = 0;
    int numSpawn = 0;
    int maxNumSpawn = 0;
    int maxNum = 0;
    int minNum = 0;
    int curNum = 0;
    bool isActive = false;
    int need = 0;  // the goal's count; arrows show only when it is above 0
    std::vector<tartlet::Ref<tartlet::Object>> downOutlineList;  // the exit arrows shown

private:
    bool IsStepCell(int itr) const;
    void ClearArrows();
};

}  // namespace Match3
