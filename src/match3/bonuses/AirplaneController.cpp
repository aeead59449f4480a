/*
 * Works out which cells an airplane may fly to for a level goal and remembers the cells already
 * taken. Goal names come from the incompleteGoals callback; GetAllElem turns a name into cells,
 * IsContainsReq weighs their number against the records in AllAirplaneItr, and one of the goals
 * left is picked. Match3Logic::DestroyReqElement then runs that goal through GetAllElem and
 * Filters, and has to record its pick with AddAirplaneItr, or the next airplane could be offered
 * the same cell. Cell lists are read from the board on each query, not cached.
 */
#include "match3/bonuses/AirplaneController.h"

#include "board/GameField.h"
#include "engine/core/Random.h"
#include "match3/Match3Types.h"
#include "match3/actions/SuperBonusActions.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/portals/SwapCellLogic.h"
#include "match3/portals/TruePortalController.h"

#include <algorithm>
#include <string_view>

namespace Match3 {
namespace {

constexpr std::string_view kColourGoal = "t_matchElem";
constexpr std::string_view kDownGoal = "t_downElem";

// The lookup fills a list of its own, so cells gathered by earlier calls stay in `into` whatever
// the lookup does with its output.
void AppendByType(const Field& field, int type, std::vector<int>& into) {
    std::vector<int> cells;
    field.GetValidIndexesByType(type, cells);
    into.insert(into.end(), cells.begin(), cells.end());
}

void AppendByFlag(const Field& field, CellFlag layer, std::vector<int>& into) {
    std::vector<int> cells;
    field.GetIndexesByFlag(layer, cells);
    into.insert(into.end(), cells.begin(), cells.end());
}

}  // namespace

tartlet::Ref<AirplaneController> AirplaneController::inst;

void AirplaneController::Describe(tartlet::Schema<AirplaneController>& schema) {
    schema.Operation("Reset", &AirplaneController::Reset);
}

void AirplaneController::OnCreated() {
    inst = this;
}

void AirplaneController::OnDestroyed() {
    // Leaving the level: an airplane's payload must not ride into the next one.
    ApplyAirplaneBonusAction::bonustype = BonusType::None;
}

void AirplaneController::Reset() {
    // The payload is static on the action class and would outlive the records, so both are cleared
    // together.
    DictionaryClear();
    ApplyAirplaneBonusAction::bonustype = BonusType::None;
}

// Null until the rules engine exists; the cell queries then answer nullopt and IsContainsReq
// counts every goal as closed.
GameField* AirplaneController::Board() const {
    return Match3Logic::inst ? Match3Logic::inst->gf.get() : nullptr;
}

// Gives nullopt for no board, an unknown name or no match on the board, but an empty list when the
// screen and script filters at the end take the last cell. Callers have to test for both.
std::optional<std::vector<int>> AirplaneController::GetAllElem(const std::string& req) const {
    GameField* gf = Board();
    if (!gf || req.empty()) return std::nullopt;
    const Field& field = *gf->field;
    std::vector<int> cells;
    auto types = [&](std::initializer_list<int> list) {
        for (int type : list) AppendByType(field, type, cells);
    };
    auto layers = [&](std::initializer_list<CellFlag> list) {
        for (CellFlag layer : list) AppendByFlag(field, layer, cells);
    };
    using C = Match3Constants;
    // One digit must follow the prefix: "t_matchElem3" has 12 characters and gives type 3, while
    // the bare prefix or a two-digit ending fails the size test and ends in the final else.
    if (req.size() == kColourGoal.size() + 1 && req.starts_with(kColourGoal) && req.back() >= '0' &&
        req.back() <= '0' + C::LAST_COLOR_TYPE) {
        types({req.back() - '0'});
    } else if (req == kDownGoal) {
        std::vector<int> items;
        field.GetValidIndexesByTypeRaw(C::JEWEL_DOWN_TYPE, items);
        auto under = GetElemUnderDownElem(items);
        if (!under) return std::nullopt;
        cells = std::move(*under);
    } else if (req == "t_matchUnder") {
        layers({CellFlag::Backing});
        // Backing in a locked cell is no target, so it is dropped before the test for an empty
        // list.
        std::erase_if(cells, [&](int itr) { return field.IsLock(itr); });
    } else if (req == "t_matchBrick") {
        layers({CellFlag::Brick});
    } else if (req == "t_matchApple") {
        layers({CellFlag::Apple});
    } else if (req == "t_matchCookie") {
        types({C::NEXT_JEWEL_COOKIE, C::FIRST_JEWEL_COOKIE});
    } else if (req == "t_matchJewelNut") {
        types({C::NUT1, C::NUT2, C::NUT3});
    } else if (req == "t_matchCherry") {
        layers({CellFlag::Cherry});
    } else if (req == "t_matchHoney") {
        layers({CellFlag::Honey});
    } else if (req == "t_matchSyrup") {
        layers({CellFlag::Syrup});
    } else if (req == "t_matchCats") {
        layers({CellFlag::Cats, CellFlag::Cats2, CellFlag::Cats3});
    } else if (req == "UseFirstBomb") {
        types({C::FIRST_BOMB_TYPE});
    } else if (req == "UseLine") {
        types({C::VLINE_TYPE, C::HLINE_TYPE});
    } else if (req == "UseSuper") {
        types({C::SUPER_BONUS_TYPE});
    } else if (req == "UseAirPlane") {
        types({C::AIRPLANE_TYPE});
    } else if (req == "UseAnyBomb") {
        types({C::VLINE_TYPE, C::HLINE_TYPE, C::FIRST_BOMB_TYPE, C::SUPER_BONUS_TYPE, C::AIRPLANE_TYPE});
    } else {
        return std::nullopt;
    }
    if (cells.empty()) return std::nullopt;
    // An empty shownScreenCells means no restriction; otherwise only cells of the shown screen
    // stay.
    if (!field.shownScreenCells.empty()) {
        const auto& shown = field.shownScreenCells;
        std::erase_if(cells, [&](int itr) { return std::find(shown.begin(), shown.end(), itr) == shown.end(); });
    }
    // Nor does one fly to a cell the step script has not revealed yet.
    if (const SwapCellLogic* script = SwapCellLogic::inst.get(); script && !script->HiddenItrs.empty()) {
        const auto& hidden = script->HiddenItrs;
        std::erase_if(cells, [&](int itr) { return std::find(hidden.begin(), hidden.end(), itr) != hidden.end(); });
    }
    return cells;
}

// Walks from each down item along the way it would fall and gathers what lies there, without
// duplicates. With items in rows 0 and 2 of one column and pieces in rows 1, 3 and 4, the first
// walk takes 1, passes the item at 2 and takes 3 and 4; the second meets 3 again and stops.
std::optional<std::vector<int>> AirplaneController::GetElemUnderDownElem(const std::vector<int>& allDownElem) const {
    GameField* gf = Board();
    if (!gf || allDownElem.empty()) return std::nullopt;
    const Field& field = *gf->field;
    using C = Match3Constants;
    std::vector<int> found;
    auto inFound = [&](int itr) { return std::find(found.begin(), found.end(), itr) != found.end(); };
    for (int start : allDownElem) {
        const Cell* cell = field.GetCell(start);
        // A path through passed-over cells (Empty, busy, portals ...) can run in a circle; no
        // path is longer than the board.
        for (int steps = 0; cell && steps < field.numCells(); ++steps) {
            const int itr = field.IndexToItr(cell->index);
            const Cell* next = nullptr;
            // A portal entrance continues at its exit, which is then judged like any other next
            // cell.
            if (cell->Has(CellFlag::TruePortalEnter) && TruePortalController::inst) {
                next = field.GetCell(TruePortalController::inst->GetExitFor(itr));
            } else {
                next = CellExstensions::GetForwardCellWithWind(field, cell);
            }
            cell = next;
            // A Blank cell or the end of the path stops the walk, while an Empty cell is only
            // passed over.
            if (!cell || cell->Has(CellFlag::Blank)) break;
            const int at = field.IndexToItr(cell->index);
            if (cell->Has(CellFlag::Empty)) continue;
            // An unlocked brick is a target whatever the type of its cell, so it is tested before
            // the pass-over rule, which skips negative types. The walk goes on below it even when
            // it was found before.
            if (field.IsBrickTile(at) && !cell->isLock) {
                if (!inFound(at)) found.push_back(at);
                continue;
            }
            const bool passOver = cell->type < 0 || cell->type == C::JEWEL_DOWN_TYPE ||
                                  cell->type == C::SUPER_BONUS_TYPE || field.IsBlankCell(at) ||
                                  field.IsPortalCell(at) || cell->isLock || cell->type == C::AIRPLANE_TYPE;
            if (passOver) continue;
            // A piece already found means an earlier walk came this way and went on from here, so
            // the rest of the path is known.
            if (inFound(at)) break;
            found.push_back(at);
        }
    }
    return found;
}

// Compares counts: with 3 candidates and 2 records the goal is still open, and a third record
// closes it. A goal without candidates also gives true, so that GetNotCompleteReqs drops it.
bool AirplaneController::IsContainsReq(const std::string& key) const {
    const auto all = GetAllElem(key);
    if (!all || all->empty()) return true;
    auto recorded = AllAirplaneItr.find(key);
    if (recorded == AllAirplaneItr.end()) return false;
    return recorded->second.size() >= all->size();
}

// Looks up with find, so asking about a goal without records adds no entry and returns the whole
// list.
std::vector<int> AirplaneController::Filters(const std::string& key, const std::vector<int>& filters) const {
    auto recorded = AllAirplaneItr.find(key);
    return recorded == AllAirplaneItr.end() ? filters : FilterItrs(filters, recorded->second);
}

std::vector<int> AirplaneController::FilterItrs(const std::vector<int>& AllElements, const std::vector<int>& Filters) {
    std::vector<int> left;
    for (int itr : AllElements) {
        if (std::find(Filters.begin(), Filters.end(), itr) == Filters.end()) left.push_back(itr);
    }
    return left;
}

void AirplaneController::AddAirplaneItr(const std::string& key, int itr) {
    // The first pick for a goal creates its list. Nothing checks for duplicates here; the caller
    // picks from what Filters left.
    AllAirplaneItr[key].push_back(itr);
}

std::vector<std::string> AirplaneController::GetNotCompleteReqs() const {
    std::vector<std::string> goals = incompleteGoals ? incompleteGoals() : std::vector<std::string>{};
    std::erase_if(goals, [this](const std::string& goal) { return IsContainsReq(goal); });
    return goals;
}

// An empty result sends the airplane to a random plain piece. The index needs Range to leave out
// its upper bound.
std::string AirplaneController::GetRandomNotCompleteReqNutPriority(tartlet::Random& random) const {
    const std::vector<std::string> goals = GetNotCompleteReqs();
    if (goals.empty()) return {};
    if (std::find(goals.begin(), goals.end(), kDownGoal) != goals.end()) return std::string(kDownGoal);
    return goals[random.Range(0, static_cast<int>(goals.size()))];
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::AirplaneController, "AirplaneController")
