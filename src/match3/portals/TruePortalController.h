#pragma once
// The pairing of paired portals. A cell with the TruePortalEnter layer is an entrance, one with
// TruePortalExit an exit; an entrance and an exit with the same id form a pair, and a piece that
// falls into the entrance comes out of the exit. The board view fills both maps while it builds a
// level, the editor edits them, and the falls and the flow rules ask for the partner of a cell.
// One per level scene; it becomes `inst` when started.

#include "engine/core/Component.h"

#include <utility>
#include <vector>

class TruePortalController : public tartlet::Component {
public:
    static tartlet::Ref<TruePortalController> inst;
    static void Describe(tartlet::Schema<TruePortalController>& schema);

    /// Gives the entrance the first id from `id` upward that no entrance has (its own counts).
    void SetEnterId(int itr, int id);
    void SetExitId(int itr, int id);
    /// The cell with this id, or -1.
    int GetEnterById(int id) const;
    int GetExitById(int id) const;
    void RemoveEnter(int itr);
    void RemoveExit(int itr);
    /// The exit paired with an entrance cell; -1 when it is no entrance or has no exit.
    int GetExitFor(int enterItr);
    /// The entrance paired with an exit cell; -1 when it is no exit or has no entrance.
    int GetEnterFor(int exitItr);
    /// The cell's id, or -1.
    int GetEnterId(int itr) const;
    int GetExitId(int itr) const;
    void DebugPortals(bool show) { DebugConnections = show; }
    /// Forgets every pair (before a level is built).
    void Clear();

    bool DebugConnections = false;
    // Cell -> portal id, in the order the cells were given; ids are unique within each list.
    std::vector<std::pair<int, int>> EnterItrToId;
    std::vector<std::pair<int, int>> ExitItrToId;

protected:
    void OnStarted() override { inst = this; }

private:
    int _tmp = -1;
};
