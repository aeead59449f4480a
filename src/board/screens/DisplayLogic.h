#pragma once
// Multi-screen levels: a board larger than the phone screen is played one screen (display) at a
// time, a window of 9 x 11 cells around the display's pivot cell. The level build adds this
// component to the board object when the level lists displays, and runs Init and InitLate on
// every build. The intro shows the last display first and glides back display by display to the
// first, hiding each one it leaves; then play starts there. Whenever the board rests with no
// unfinished goal left inside the window, the board glides on to the next display.
//
// The state is published in statics that the board view, its input, the show and hide sequences,
// the fill, the border and the rules read to keep to the shown cells; an empty AllDisplays means
// a level of one screen. Clear empties them at every level build and when the component goes.

#include "engine/core/Component.h"
#include "match3/model/Index.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <vector>

class GameField;

class DisplayLogic : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<DisplayLogic>& schema);

    /// The width and height of a display's window, in cells.
    static constexpr int kWindowColumns = 9;
    static constexpr int kWindowRows = 11;

    // ---- the running level's screens (statics; see Clear)
    /// The cell window of every display, keyed 0 .. n - 1 in the level's order.
    static inline std::map<int, std::vector<int>> AllDisplays;
    /// The cells of the playable display, as indexes and as cell numbers, in the same order.
    static inline std::vector<Match3::Index> ShowCellIndexes;
    static inline std::vector<int> showCellInts;
    /// The playable display.
    static inline int DisplayId = 0;
    /// The shift between the board's start and the current display's position.
    static inline glm::vec3 diff{0};
    /// True while the intro runs.
    static inline bool Animating = false;

    /// No displays: every static back to its empty state (DisplayId is kept).
    static void Clear();
    /// The window of a display around its pivot: 9 cells along i and 11 along j, pushed inward at
    /// the board's top and left edges and cut at the far ones.
    static std::vector<int> GetCellsForPivot(const GameField& board, int pivot);

    /// The level build: the display windows from the level's pivots; input off until the intro ends.
    void Init(const std::vector<int>& pivots);
    /// The level build, later: every cell locked, display 0 made playable, the intro started.
    void InitLate();
    /// Stops the intro and the glide (a rebuild starts them again).
    void Stop();
    /// Makes a display playable: its cells unlocked and shown, its border on.
    void CameraGoToCell(int displayId);
    /// One display on, unless this is the last.
    void NextDisplay();
    /// The board at rest: on to the next display when no unfinished goal has anything left here.
    void OnCompleteAllAction();
    /// The cells holding what a goal counts, or none for goals that cannot be located.
    std::vector<int> GetAllElem(const std::string& statName) const;
    void ShowWinds();

    /// The display the board glides to; -1 for none.
    int currentDisplay = -1;
    /// The glide's speed: the board closes 2 x MoveSpeed of the remaining way a second.
    float MoveSpeed = 1.5f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    tartlet::Routine Animate();
    tartlet::Routine ShowDisplay(int displayId);
    tartlet::Routine HideDelayed(int display);
    /// The board-local point of a display's pivot cell.
    glm::vec3 PivotPoint(int display) const;
    void SetDiff(glm::vec3 pivotPoint);
    /// The border holder of a display under the board's outline node, or none.
    tartlet::Object* Holder(int display) const;
    /// Hides a display's cells (Hidden in the model, objects off), sparing those of `spare`.
    void HideDisplayCells(int display, int spare);
    void RefreshCovers();

    tartlet::Ref<GameField> gf;
    std::vector<int> listDisplays;  // the pivot of each display
    glm::vec3 startFieldPos{0};
};
