#pragma once
// Boards written as a few lines of text, for tests. Each line is one screen row (one j), each
// word one cell (one i), left to right:
//
//   r g b .        a word starts with the piece: . none, r g b y p o w the colours 0..6,
//   r#  _ g+       D down item, B bomb piece, S super, Z pizza bomb, X double bonus, G garbage,
//   .[Brick] b^    A airplane, V vertical line, H horizontal line, F first bomb, C cookie, N nut;
//                  then marks: # Blank, _ Empty, ^ WallUp, < WallLeft, + entry cell, and any
//                  layer, wind or riding bonus kind by name in brackets: r[Lock,Jelly,WindUp,Cross].
//
// ParseBoard reads a board, ApplyBoard lays it into a board view (model and pieces) and
// CaptureBoard reads one back; FormatBoard writes the same notation with aligned columns, so that
// a test compares FormatBoard(CaptureBoard(view)) with Canonical(expected text).

#include "match3/Match3Types.h"

#include <string>
#include <string_view>
#include <vector>

class GameField;
namespace Match3 {
class Field;
}

namespace match3test {

struct BoardCell {
    int type = -1;
    Match3::CellFlag flag = Match3::CellFlag::None;
    Match3::Wind wind = Match3::Wind::WindDown;
    bool isEnterPoint = false;
    Match3::BonusType bonus = Match3::BonusType::None;  // a kind that rides on the piece
    bool operator==(const BoardCell&) const = default;
};

struct BoardDesc {
    int rows = 0;                  // words per line: the i extent
    int cols = 0;                  // lines: the j extent
    std::vector<BoardCell> cells;  // by cell number, i * cols + j
    const BoardCell& at(int i, int j) const { return cells[i * cols + j]; }
};

/// Throws std::invalid_argument with the word on a bad board.
BoardDesc ParseBoard(std::string_view text);
std::string FormatBoard(const BoardDesc& board);
std::string Canonical(std::string_view text);
/// Builds the board model only (no pieces).
void LayBoard(const BoardDesc& board, Match3::Field& field);
/// Builds the board model and one piece per cell that has one, as the level build does.
void ApplyBoard(const BoardDesc& board, GameField& view);
BoardDesc CaptureBoard(const GameField& view);

}  // namespace match3test
