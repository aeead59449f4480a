/*
 * Turns a list of covered cells into pooled pieces under one holder object that is made on the
 * board at start. Render stores the list, then for each valid cell FillNeightbour sets m0 to m7
 * and Setup creates the chosen pieces. The list, the flags, _position and _currentItr are shared
 * between these steps, so one cell must be finished before the next begins. Pieces are filed by
 * cell in Objects, which the lookups read.
 */
#include "board/covers/AbstractFieldRenderer.h"

#include "board/GameField.h"
#include "board/covers/HoneyRenderer.h"
#include "board/covers/JellyRenderer.h"
#include "core/pool/Spawner.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/spread/HoneyController.h"
#include "match3/spread/JellyController.h"

#include <algorithm>
#include <string>

namespace {

namespace CellExstensions = Match3::CellExstensions;
using Match3::Direction;

GameField* Board() {
    Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    return rules ? rules->gf.get() : nullptr;
}

}  // namespace

void AbstractFieldRenderer::OnStarted() {
    GameField* board = Board();
    if (board) {
        _f = board->field.get();
        // Setup uses the board's cell points as local positions under this holder, so it must add
        // no offset or scale of its own.
        _parent = object().scene().CreateObject(std::string(FolderName()), &board->object());
        _parent->localPosition(glm::vec3(0));
        _parent->localScale(glm::vec3(1));
    }
    // Runs last because subclasses subscribe here, and a redraw needs _f and _parent to be set.
    OnStart();
}

bool AbstractFieldRenderer::Covered(const Match3::Cell* cell) const {
    return cell && std::find(Itrs.begin(), Itrs.end(), _f->IndexToItr(cell->index)) != Itrs.end();
}

// Flags go clockwise from up. A diagonal is reached only through its side cell, so where that side
// cell is missing both flags stay false.
void AbstractFieldRenderer::FillNeightbour(int itr) {
    m0 = m1 = m2 = m3 = m4 = m5 = m6 = m7 = false;
    const Match3::Cell* cell = _f->GetCell(itr);
    // Each side, then the diagonal after it clockwise, reached through that side.
    auto check = [&](Direction side, Direction next, bool& sideFlag, bool& diagonalFlag) {
        const Match3::Cell* neighbour = CellExstensions::GetNeightbour(*_f, cell, side);
        if (!neighbour) return;
        sideFlag = Covered(neighbour);
        if (const Match3::Cell* diagonal = CellExstensions::GetNeightbour(*_f, neighbour, next)) {
            diagonalFlag = Covered(diagonal);
        }
    };
    check(Direction::Up, Direction::Right, m0, m1);
    check(Direction::Right, Direction::Down, m2, m3);
    check(Direction::Down, Direction::Left, m4, m5);
    check(Direction::Left, Direction::Up, m6, m7);
}

void AbstractFieldRenderer::Render(const std::vector<int>& ints) {
    for (auto& [itr, pieces] : Objects) {
        for (auto& piece : pieces) {
            if (piece) Spawner::Destroy(piece.get());
        }
    }
    Objects.clear();
    // Must be stored before the loop, since Covered searches this list. Before start, or without a
    // board, the list is kept but nothing is drawn.
    Itrs = ints;
    GameField* board = Board();
    if (!_f || !board || !_parent) return;
    for (int itr : Itrs) {
        if (!_f->IsValidItr(itr)) continue;
        _currentItr = itr;
        _position = board->IndexToWorldPoint(_f->ItrToIndex(itr));
        FillNeightbour(itr);
        const bool u = m0, ur = m1, r = m2, dr = m3, d = m4, dl = m5, l = m6, ul = m7;
        // A cell with no covered neighbours gets just the four outer corners.
        if (!u && !r) Setup(OuterCornerRightUp());
        if (!r && !d) Setup(OuterCornerRightDown());
        if (!d && !l) Setup(OuterCornerLeftDown());
        if (!l && !u) Setup(OuterCornerLeftUp());
        if (u && r && !ur) Setup(InnerCornerRightUp());
        if (r && d && !dr) Setup(InnerCornerRightDown());
        if (d && l && !dl) Setup(InnerCornerLeftDown());
        if (l && u && !ul) Setup(InnerCornerLeftUp());
        // Each straight edge is drawn by one cell of a pair. For two cells side by side, the right
        // one sees l and draws the upper and lower edges, while the left one draws only its two
        // outer corners.
        if (l && !ul && !u) Setup(WideUp());
        if (l && !dl && !d) Setup(WideDown());
        if (d && !dl && !l) Setup(WideLeft());
        if (d && !dr && !r) Setup(WideRight());
        // The joint of a 2x2 block belongs to its upper right cell, so it is drawn once.
        if (d && dl && l) Setup(Fill());
    }
}

void AbstractFieldRenderer::Setup(std::string_view assetName) {
    if (!Spawner::inst()) return;
    tartlet::Object* piece = Spawner::Instantiate(assetName, _parent.get());
    if (!piece) return;
    piece->localPosition(_position);
    if (GameField* board = Board(); board && board->Animating) piece->localScale(glm::vec3(0));
    Objects[_currentItr].push_back(piece);
}

std::vector<tartlet::Object*> AbstractFieldRenderer::CoverPieces(int itr) const {
    std::vector<tartlet::Object*> pieces;
    // Uses find so that asking about an uncovered cell adds no empty entry.
    auto found = Objects.find(itr);
    if (found == Objects.end()) return pieces;
    for (const auto& piece : found->second) {
        if (piece) pieces.push_back(piece.get());
    }
    return pieces;
}

std::vector<tartlet::Object*> AbstractFieldRenderer::AllCoverPieces(int itr) {
    std::vector<tartlet::Object*> pieces;
    if (HoneyRenderer::I) pieces = HoneyRenderer::I->CoverPieces(itr);
    if (JellyRenderer::I) {
        const std::vector<tartlet::Object*> jelly = JellyRenderer::I->CoverPieces(itr);
        pieces.insert(pieces.end(), jelly.begin(), jelly.end());
    }
    return pieces;
}

void AbstractFieldRenderer::RefreshAll() {
    if (HoneyController::inst) HoneyController::inst->NeedUpdate();
    if (JellyController::inst) JellyController::inst->NeedUpdate();
}
