/*
 * Plays a large field as a row of windows, called displays, by sliding the board object and
 * locking the cells outside the current window. Init works out the cells of each display and must
 * run before InitLate, which opens display 0 and starts the intro that glides from the last
 * display back to the first. After that, each rest of the board reaches OnCompleteAllAction, which
 * moves on to the next display once no goal holds the window. DisplayId is the display in play,
 * currentDisplay the glide's target or -1 when nothing glides, and Animating marks the intro,
 * during which rests are ignored.
 */
#include "board/screens/DisplayLogic.h"

#include "board/GameField.h"
#include "board/covers/AbstractFieldRenderer.h"
#include "core/fx/EffectProc.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/portals/Winds.h"
#include "match3/spawns/JewelDownLogic.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using Match3::CellFlag;
using Match3::Index;

// Each intro step lasts this long; the hiding of the display it leaves takes part of it.
constexpr float kIntroStep = 2.0f;
constexpr float kCellHideStep = 0.01f;
constexpr float kColumnStep = 0.04f;
// The seconds a left display stays before its cells are hidden for good.
constexpr float kHideDelay = 2.0f;
// The glide snaps onto its target this close.
constexpr float kSnapDistance = 0.02f;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An id without an entry counts as a display with no cells, so callers can loop over the result
// unchecked. The reference points into AllDisplays and ends with its entry, at the latest in
// Clear.
const std::vector<int>& Cells(int display) {
    static const std::vector<int> none;
    auto found = DisplayLogic::AllDisplays.find(display);
    return found == DisplayLogic::AllDisplays.end() ? none : found->second;
}

}  // namespace

void DisplayLogic::Describe(tartlet::Schema<DisplayLogic>& schema) {
    schema.Field("MoveSpeed", &DisplayLogic::MoveSpeed);
}
TARTLET_COMPONENT(DisplayLogic)

void DisplayLogic::Clear() {
    // AllDisplays belongs to the class, not to one board, and Init overwrites only the ids it
    // needs. Without this reset, a board with two displays would still find the third one of its
    // predecessor.
    Animating = false;
    diff = glm::vec3(0);
    ShowCellIndexes.clear();
    showCellInts.clear();
    AllDisplays.clear();
}

// Expects the GameField and the Match3Logic on its own object. The receiver registered here is
// what moves the board on: it is called when the rules come to rest.
void DisplayLogic::OnCreated() {
    DisplayId = 0;
    Animating = false;
    diff = glm::vec3(0);
    gf = object().GetComponent<GameField>();
    if (auto* rules = object().GetComponent<Match3::Match3Logic>()) {
        rules->AddCompleteAllActionReceiver(Match3::Match3Logic::RestRank::Displays, *this,
                                            [this] { OnCompleteAllAction(); });
    }
}

void DisplayLogic::OnDestroyed() {
    Clear();
    // The rules' lists keep to these cells, so the field must not be left with the window of a
    // component that is gone.
    if (gf && gf->field) gf->field->shownScreenCells.clear();
}

// Lists the cells of the window around a pivot, column by column. The start is clamped at 0 but
// the far side is not: were the window 9 columns wide, pivot column 2 would start at max(0, 2 - 4)
// = 0 and still cover columns 0 to 8, while near the far edge the window loses the columns that
// fall outside. ShowDisplay relies on this order when it takes the front cell as the window's
// corner.
std::vector<int> DisplayLogic::GetCellsForPivot(const GameField& board, int pivot) {
    const Match3::Field& field = *board.field;
    const Index p = field.ItrToIndex(pivot);
    const int i0 = std::max(0, p.i - kWindowColumns / 2);
    const int j0 = std::max(0, p.j - kWindowRows / 2);
    std::vector<int> cells;
    for (int i = i0; i < i0 + kWindowColumns; ++i) {
        for (int j = j0; j < j0 + kWindowRows; ++j) {
            if (field.IsValidIndex(Index(i, j))) cells.push_back(field.IndexToItr(Index(i, j)));
        }
    }
    return cells;
}

void DisplayLogic::Init(const std::vector<int>& pivots) {
    Animating = false;
    if (gf) gf->useInput = false;
    listDisplays = pivots;
    // OnFrame reckons its glide targets from this position, so it is read before the intro moves
    // the object.
    startFieldPos = object().position();
    DisplayId = 0;
    if (!listDisplays.empty()) {
        currentDisplay = 0;
        for (int k = 0; k < static_cast<int>(listDisplays.size()); ++k) {
            AllDisplays[k] = GetCellsForPivot(*gf, listDisplays[k]);
        }
    }
    // Must be set before InitLate: its CameraGoToCell would otherwise start the reveal and hide
    // routines alongside the intro.
    Animating = true;
}

void DisplayLogic::InitLate() {
    if (listDisplays.empty() || !gf) return;
    for (int itr = 0; itr < gf->field->numCells(); ++itr) gf->field->SetLock(itr, true);
    DisplayId = 0;
    currentDisplay = 0;
    // Display 0 gets its unlocked cells and its lists before the intro, which then only moves the
    // view and hides objects.
    CameraGoToCell(0);
    StartRoutine(Animate());
}

void DisplayLogic::Stop() {
    StopAllRoutines();
    // With -1 OnFrame returns at once, so the object stays where the glide left it.
    currentDisplay = -1;
}

// Makes a display the one in play: its cells are unlocked, shown and listed. The object itself is
// not moved here; the glide follows from currentDisplay, which the callers set beforehand.
void DisplayLogic::CameraGoToCell(int displayId) {
    if (!gf) return;
    Match3::Field& field = *gf->field;
    ShowCellIndexes.clear();
    showCellInts.clear();
    // All cells are locked first and the window's unlocked after, so a cell that the old and the
    // new display share ends up unlocked.
    for (int itr = 0; itr < field.numCells(); ++itr) field.SetLock(itr, true);
    tartlet::Log::Info("Camera move to display: {}", displayId);
    for (int itr : Cells(displayId)) {
        field.SetLock(itr, false);
        gf->ShowCellObjects(field.ItrToIndex(itr));
        ShowCellIndexes.push_back(field.ItrToIndex(itr));
        showCellInts.push_back(itr);
    }
    // The rules' own lists keep to the shown cells too.
    field.shownScreenCells = showCellInts;
    if (tartlet::Object* holder = Holder(displayId)) holder->SetActive(true);
    RefreshCovers();
    if (gf->m3Logic && gf->m3Logic->jdLogic) gf->m3Logic->jdLogic->AddDownArrows();
    // During the intro Animate does its own showing and hiding; these two routines serve the moves
    // made in play.
    if (!Animating) {
        StartRoutine(ShowDisplay(displayId));
        StartRoutine(HideDelayed(displayId));
    }
}

glm::vec3 DisplayLogic::PivotPoint(int display) const {
    if (display < 0 || display >= static_cast<int>(listDisplays.size())) return glm::vec3(0);
    return gf->IndexToWorldPoint(gf->field->ItrToIndex(listDisplays[display]));
}

void DisplayLogic::SetDiff(glm::vec3 p) {
    // One cell height more in y.
    diff = {startFieldPos.x - p.x, startFieldPos.y - p.y + Match3::kCellSize, -startFieldPos.z};
}

void DisplayLogic::OnFrame() {
    if (currentDisplay < 0 || !gf) return;
    // Input stays off while the board glides in play. During the intro the flag is left to
    // Animate, which turns it on at its end.
    if (!Animating) gf->useInput = false;
    const glm::vec3 p = PivotPoint(currentDisplay);
    SetDiff(p);
    const glm::vec3 target{startFieldPos.x - p.x, startFieldPos.y - p.y, 0};
    // An ease-out with no fixed duration: a share of the remaining way each frame.
    const float share = std::min(1.0f, engine().time().deltaTime * MoveSpeed * 2);
    // With MoveSpeed 2.5 and a frame of 0.02 s the share is 0.02 * 2.5 * 2 = 0.1, so 10 units of
    // remaining way become 9. The cap at 1 keeps a long frame from overshooting.
    const glm::vec3 position = object().position() + (target - object().position()) * share;
    // A share of the rest never quite reaches the target, so the snap is what ends the glide and
    // gives the input back.
    if (glm::distance(position, target) < kSnapDistance) {
        object().position(target);
        currentDisplay = -1;
        if (!Animating) gf->useInput = true;
    } else {
        object().position(position);
    }
}

void DisplayLogic::NextDisplay() {
    const int last = static_cast<int>(listDisplays.size()) - 1;
    // The last display is never left. An empty list gives last = -1 and returns here as well.
    if (DisplayId >= last) return;
    ++DisplayId;
    currentDisplay = DisplayId;
    CameraGoToCell(DisplayId);
    // The selected piece may lie in the window just left, whose cells are now locked.
    if (gf && gf->m3Logic) gf->m3Logic->Unselect();
    ShowWinds();
}

void DisplayLogic::OnCompleteAllAction() {
    // During the intro the board is not played yet: a rest then must not move it on (it would
    // skip to a display that the intro hides again).
    if (listDisplays.empty() || Animating) return;
    // An unfinished goal of the running level holds the board while its elements remain in the
    // window. A board played without a level in play (the showcase scenes, tests) goes by the
    // selected level's goals.
    auto holds = [this](const std::string& stat) {
        // One matching cell inside the window is enough to hold the board; elements elsewhere on
        // the field do not count.
        for (int itr : GetAllElem(stat)) {
            if (Contains(showCellInts, itr)) return true;
        }
        return false;
    };
    if (Level* running = Level::current.get()) {
        // A completed goal no longer holds the board, even when its elements are still in the
        // window. The selected level's data further down has no such state, so there the elements
        // alone decide.
        for (const Requirement* goal : running->GetReqs()) {
            if (goal && !goal->isComplete() && holds(goal->statName)) return;
        }
        NextDisplay();
        return;
    }
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (level) {
        for (const LevelManager::StatData& goal : level->requirements) {
            if (holds(goal.stat)) return;
        }
    }
    NextDisplay();
}

// Translates a goal's stat name into the cells that still carry its elements. A name not listed
// here yields no cells, so such a goal never holds the board. A cell with several of the Cats
// flags appears more than once, which does no harm because the caller only tests membership.
std::vector<int> DisplayLogic::GetAllElem(const std::string& statName) const {
    std::vector<int> cells;
    if (!gf) return cells;
    const Match3::Field& field = *gf->field;
    auto byFlag = [&](CellFlag layer) {
        for (int itr = 0; itr < field.numCells(); ++itr) {
            if (field.IsState(itr, layer)) cells.push_back(itr);
        }
    };
    auto byType = [&](int type) {
        for (int itr = 0; itr < field.numCells(); ++itr) {
            if (field.GetType(itr) == type) cells.push_back(itr);
        }
    };
    // Stricter than byType: a piece that is an up-jewel tile or cannot be matched where it stands
    // is left out, so it does not keep the board from moving on.
    auto byValidType = [&](int type) {
        for (int itr = 0; itr < field.numCells(); ++itr) {
            if (field.GetType(itr) == type && !field.IsUpJewelTile(itr) && field.CanMatchCell(itr)) {
                cells.push_back(itr);
            }
        }
    };
    if (statName == "t_downElem") {
        byType(Match3::Match3Constants::JEWEL_DOWN_TYPE);
    } else if (statName == "t_matchUnder") {
        byFlag(CellFlag::Backing);
    } else if (statName == "t_matchBrick") {
        byFlag(CellFlag::Brick);
    } else if (statName == "t_matchApple") {
        byFlag(CellFlag::Apple);
    } else if (statName == "t_matchCookie") {
        byType(21);
        byType(20);
    } else if (statName == "t_matchJewelNut") {
        byValidType(22);
        byValidType(23);
        byValidType(24);
    } else if (statName == "t_matchCherry") {
        byFlag(CellFlag::Cherry);
    } else if (statName == "t_matchSyrup") {
        byFlag(CellFlag::Syrup);
    } else if (statName == "t_matchHoney") {
        byFlag(CellFlag::Honey);
    } else if (statName == "t_matchCats") {
        byFlag(CellFlag::Cats);
        byFlag(CellFlag::Cats2);
        byFlag(CellFlag::Cats3);
    }
    return cells;
}

void DisplayLogic::ShowWinds() {
    if (!gf || !gf->m3Logic) return;
    for (const tartlet::Ref<Winds>& wind : gf->m3Logic->winds) {
        if (wind) wind->ShowWind();
    }
}

tartlet::Object* DisplayLogic::Holder(int display) const {
    return gf ? gf->OutlineHolder(display) : nullptr;
}

// Hides a display's cells except those it shares with the spare one. If display 1 has cells 10 to
// 18 and the spare has 16 to 24, only 10 to 15 are hidden.
void DisplayLogic::HideDisplayCells(int display, int spare) {
    const std::vector<int>& spared = Cells(spare);
    for (int itr : Cells(display)) {
        if (!Contains(spared, itr)) gf->HideCellObjects(itr);
    }
}

void DisplayLogic::RefreshCovers() {
    AbstractFieldRenderer::RefreshAll();
}

tartlet::Routine DisplayLogic::Animate() {
    const int count = static_cast<int>(listDisplays.size());
    // Setting currentDisplay is what drives the motion: OnFrame glides towards that display while
    // this routine waits. With three displays the view starts at 2, then goes to 1 and 0.
    currentDisplay = count - 1;
    glm::vec3 p = PivotPoint(count - 1);
    SetDiff(p);
    object().position({-p.x, -p.y, 0});
    co_await tartlet::Seconds(kIntroStep);
    for (int i = count - 2; i >= 0; --i) {
        currentDisplay = i;
        // Counts down with the view, so it ends at 0 and the first NextDisplay leads to display 1.
        DisplayId = i;
        float delay = kIntroStep;
        if (tartlet::Object* holder = Holder(i + 1)) {
            for (const auto& child : holder->children()) gf->HideObject(child.get());
        }
        // Cells that display i shares with the one it leaves stay: they are played next.
        const std::vector<int>& next = Cells(i);
        for (int itr : Cells(i + 1)) {
            // The hiding is paid for out of the step's 2 s: 60 cells use 0.6 s and leave 1.4 s to
            // wait below. Shared cells are counted too, since the wait comes before the check.
            delay -= kCellHideStep;
            co_await tartlet::Seconds(kCellHideStep);
            if (Contains(next, itr)) continue;
            gf->HideCoverAndCell(itr);
        }
        co_await tartlet::Seconds(std::max(0.0f, delay));
    }
    // Displays from 1 on start play hidden, with their holders inactive until CameraGoToCell turns
    // each one on.
    for (int k = 1; k < count; ++k) {
        if (tartlet::Object* holder = Holder(k)) holder->SetActive(false);
        HideDisplayCells(k, 0);
    }
    // The rules and the input keep to display 0 again (hiding may have touched shared lists).
    p = PivotPoint(0);
    SetDiff(p);
    // This is the same target that OnFrame uses for display 0, so a glide that has not arrived yet
    // is cut short here.
    object().position({startFieldPos.x - p.x, startFieldPos.y - p.y, 0});
    // From here on a rest can move the board on, and CameraGoToCell starts the reveal and hide
    // routines.
    Animating = false;
    gf->useInput = true;
    co_await tartlet::NextFrame();
    RefreshCovers();
    ShowWinds();
}

// Reveals a display entered in play: everything in it is shrunk to nothing, then grows back column
// by column. Display 0 is skipped because the intro ends on it with its cells in view.
tartlet::Routine DisplayLogic::ShowDisplay(int displayId) {
    if (displayId == 0) co_return;
    // These plain pointers are used only before the first co_await, so they need not outlive this
    // frame.
    std::vector<tartlet::Object*> arrows;
    if (gf->m3Logic && gf->m3Logic->jdLogic) {
        for (const tartlet::Ref<tartlet::Object>& arrow : gf->m3Logic->jdLogic->downOutlineList) {
            if (arrow) arrows.push_back(arrow.get());
        }
    }
    for (tartlet::Object* arrow : arrows) gf->ShowObject(arrow, true);
    const Match3::Field& field = *gf->field;
    for (int itr : Cells(displayId)) {
        // Cells shared with the display just left shrink as well and come back with their column.
        for (tartlet::Object* obj : gf->GetCellObjects(field.ItrToIndex(itr))) obj->localScale(glm::vec3(0));
    }
    for (tartlet::Object* arrow : arrows) {
        if (auto* runner = arrow->GetComponent<Fx::EffectProc>()) runner->DoneEffects();
        // Set after DoneEffects, so that the zero scale is the last one written to the arrow.
        arrow->localScale(glm::vec3(0));
    }
    if (tartlet::Object* holder = Holder(displayId)) {
        for (const auto& child : holder->children()) child->localScale(glm::vec3(0));
    }
    co_await tartlet::NextFrame();
    co_await tartlet::NextFrame();
    const std::vector<int>& cells = Cells(displayId);
    if (cells.empty()) co_return;
    // The front cell has the window's lowest column and the lowest valid row in it, as
    // GetCellsForPivot fills the list. The loops then walk the same window; nine columns at 0.04 s
    // each would take 0.36 s.
    const Index first = field.ItrToIndex(cells.front());
    for (int i = first.i; i < first.i + kWindowColumns; ++i) {
        for (int j = first.j; j < first.j + kWindowRows; ++j) {
            if (field.IsValidIndex(Index(i, j))) gf->ShowCoverAndCell(field.IndexToItr(Index(i, j)));
        }
        co_await tartlet::Seconds(kColumnStep);
    }
    if (tartlet::Object* holder = Holder(displayId)) {
        for (const auto& child : holder->children()) gf->ShowObject(child.get(), true);
    }
}

// Clears away the display before the given one, first with a gradual hiding and later for good.
// For display 0 there is no previous one, and only the covers are refreshed after the delay.
tartlet::Routine DisplayLogic::HideDelayed(int display) {
    const int previous = display - 1;
    if (previous >= 0) {
        if (tartlet::Object* holder = Holder(previous)) {
            for (const auto& child : holder->children()) gf->HideObject(child.get());
        }
        // The cells that the new display shares with the old one are played now: they stay.
        for (int itr : Cells(previous)) {
            co_await tartlet::Seconds(kCellHideStep);
            // showCellInts is read again after each wait, so the cells spared are those in play at
            // that moment.
            if (!Contains(showCellInts, itr)) gf->HideCoverAndCell(itr);
        }
    }
    // This delay comes on top of the gradual hiding: 80 cells take 0.8 s, so the final hiding
    // follows after about 2.8 s.
    co_await tartlet::Seconds(kHideDelay);
    // The upper bound is checked after the waits, because Init may have put a shorter list in
    // place meanwhile.
    if (previous >= 0 && previous < static_cast<int>(listDisplays.size())) {
        if (tartlet::Object* holder = Holder(previous)) holder->SetActive(false);
        HideDisplayCells(previous, display);
        if (gf->m3Logic && gf->m3Logic->jdLogic) gf->m3Logic->jdLogic->AddDownArrows();
    }
    RefreshCovers();
}
