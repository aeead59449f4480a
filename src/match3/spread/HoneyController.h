#pragma once
// Honey: a cover over cells that spreads. After a move that removed no honey, honey grows into one
// screen neighbour of a honey cell (under locks and across walls, never into bricks, gaps, hidden
// cells or honey), and the level's honey goal rises by one.
//
// One per level scene, on or under the board object. It becomes `inst` when created; when started
// it takes the board view of the running rules engine, arms itself on the engine's move event and
// grows from its board-rest receiver. The cell-damage rules call RemoveHoney when a hit takes honey
// off a cell. The honey renderer listens to OnHoneyChanged, raised at most once a frame in the late
// frame after a change, with the covered cells in a reused list (use it during the call only).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"
#include "match3/model/Index.h"
#include "match3/spread/SpreadGrowth.h"

#include <vector>

class GameField;

class HoneyController : public tartlet::Component {
public:
    enum class HoneyState { None = 0, Started = 1 };

    static tartlet::Ref<HoneyController> inst;
    static void Describe(tartlet::Schema<HoneyController>& schema);

    /// The honey cells to draw.
    tartlet::Event<const std::vector<int>&> OnHoneyChanged;

    /// Every honey cell, unfiltered, to the renderer (0.02 s after the start).
    void FirstRender();
    /// Every cell with the Honey layer, in cell order.
    void FetchCells();
    /// The cover is drawn again on the next late frame.
    void NeedUpdate() { _needsUpdate = true; }
    /// A hit took the honey off the cell; a cell not in the list changes nothing.
    void RemoveHoney(int itr, Match3::MatchType matchType);
    /// The board-rest receiver: one growth when a move began and took no honey.
    void SpreadHoney();
    /// A neighbour honey may grow into.
    bool CanUseCell(Match3::Index index) const;
    /// The list from the board again, and the goal's target the present count (a replay).
    void ResetHoney();

    const std::vector<int>& honeyItrs() const { return _honeyItrs; }
    HoneyState state = HoneyState::None;
    const Match3::SpreadGoal& goal() const { return _requirement; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void BeginCollectingState();
    void FirstUse();
    double Now() const;

    GameField* gf() const;
    tartlet::Ref<GameField> _gf;
    std::vector<int> _honeyItrs;
    Match3::GrowthScratch _scratch;
    Match3::SpreadGoal _requirement{"t_matchHoney"};
    bool _fetched = false;
    bool _needsUpdate = false;
    int _deletedHoney = 0;
    double _surviveTime = 0;  // seconds of game time: the last removal plus kSurviveMargin
    std::vector<int> _tmp;
};
