/*
 * Stores entrances and exits as two separate lists of cell and id, and finds a partner by looking
 * up a cell's id in one list and searching the other for it. With entrance 7 and exit 12 both
 * under id 1, GetExitFor(7) gives 12. Lookups are linear and answer -1 when nothing matches.
 */
#include "match3/portals/TruePortalController.h"

#include "engine/data/Readers.h"

#include <algorithm>

tartlet::Ref<TruePortalController> TruePortalController::inst;

void TruePortalController::Describe(tartlet::Schema<TruePortalController>& schema) {
    schema.Field("DebugConnections", &TruePortalController::DebugConnections);
    schema.Operation("DebugPortals", &TruePortalController::DebugPortals);
}
TARTLET_COMPONENT(TruePortalController)

namespace {

using PortalMap = std::vector<std::pair<int, int>>;

int CellById(const PortalMap& map, int id) {
    for (const auto& [itr, cellId] : map) {
        if (cellId == id) return itr;
    }
    return -1;
}

// The pointer goes into the vector, so it holds only until the list is next changed; read it at
// once.
const std::pair<int, int>* EntryOfCell(const PortalMap& map, int itr) {
    for (const auto& entry : map) {
        if (entry.first == itr) return &entry;
    }
    return nullptr;
}

int IdOfCell(const PortalMap& map, int itr) {
    const auto* entry = EntryOfCell(map, itr);
    return entry ? entry->second : -1;
}

// Ids already taken are stepped over, the cell's own included: with 1 and 2 in use, asking for 1
// stores 3, even for the cell that had 1. A known cell keeps its place in the list.
void SetId(PortalMap& map, int itr, int id) {
    while (CellById(map, id) != -1) ++id;
    auto entry = std::find_if(map.begin(), map.end(), [itr](const auto& pair) { return pair.first == itr; });
    if (entry != map.end()) {
        entry->second = id;
    } else {
        map.emplace_back(itr, id);
    }
}

void Remove(PortalMap& map, int itr) {
    std::erase_if(map, [itr](const auto& pair) { return pair.first == itr; });
}

}  // namespace

void TruePortalController::SetEnterId(int itr, int id) {
    SetId(EnterItrToId, itr, id);
}

void TruePortalController::SetExitId(int itr, int id) {
    SetId(ExitItrToId, itr, id);
}

int TruePortalController::GetEnterById(int id) const {
    return CellById(EnterItrToId, id);
}

int TruePortalController::GetExitById(int id) const {
    return CellById(ExitItrToId, id);
}

void TruePortalController::RemoveEnter(int itr) {
    Remove(EnterItrToId, itr);
}

void TruePortalController::RemoveExit(int itr) {
    Remove(ExitItrToId, itr);
}

int TruePortalController::GetExitFor(int enterItr) {
    const auto* entrance = EntryOfCell(EnterItrToId, enterItr);
    // Tests the entry rather than the id, because IdOfCell also gives -1 for a cell that is not
    // listed.
    if (!entrance) return -1;
    _tmp = entrance->second;
    return CellById(ExitItrToId, _tmp);
}

int TruePortalController::GetEnterFor(int exitItr) {
    const auto* exit = EntryOfCell(ExitItrToId, exitItr);
    if (!exit) return -1;
    _tmp = exit->second;
    return CellById(EnterItrToId, _tmp);
}

int TruePortalController::GetEnterId(int itr) const {
    return IdOfCell(EnterItrToId, itr);
}

int TruePortalController::GetExitId(int itr) const {
    return IdOfCell(ExitItrToId, itr);
}

// Ids left in either list would make SetId step past them and shift the numbers of the next
// level's portals.
void TruePortalController::Clear() {
    EnterItrToId.clear();
    ExitItrToId.clear();
}
