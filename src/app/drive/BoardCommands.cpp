// What the board brings to the driver:
//   swap C,R C,R       a drag of real input from one cell's centre to the other's (column i, row j)
//   piece C,R TYPE     condition: the cell holds a piece of that type (-1: none)
//   boardready         condition: the board takes input (built, revealed, not gliding, not paused)
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "board/GameField.h"
#include "board/input/TouchPanel.h"
#include "board/screens/DisplayLogic.h"
#include "engine/render/Camera.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <fmt/format.h>

#include <charconv>

namespace tartlet::drive {
namespace {

constexpr float kSwapSeconds = 0.25f;

GameField& Board() {
    Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    if (!rules || !rules->gf || !rules->gf->field) throw DriveError("no board in this scene");
    return *rules->gf;
}

Match3::Index ReadCell(const GameField& board, const Token& token) {
    const std::optional<glm::vec2> cell = ReadPoint(token);
    if (!cell) throw DriveError(fmt::format("'{}' is no cell C,R", token.text));
    const Match3::Index index(static_cast<int>(cell->x), static_cast<int>(cell->y));
    if (!board.field->IsValidIndex(index)) throw DriveError(fmt::format("{} lies off the board", token.text));
    return index;
}

glm::vec2 PixelOf(const GameField& board, Match3::Index cell) {
    const Camera* camera = Camera::main();
    if (!camera) throw DriveError("no main camera");
    return camera->WorldToScreen(board.IndexToGlobalPoint(cell));
}

void Swap(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 2, 2, "swap C,R C,R");
    GameField& board = Board();
    const glm::vec2 from = PixelOf(board, ReadCell(board, line.arguments()[0]));
    const glm::vec2 to = PixelOf(board, ReadCell(board, line.arguments()[1]));
    driver.Drag(from, to, kSwapSeconds);
}

Verdict Piece(Driver&, std::span<const Token> tokens) {
    if (tokens.size() != 2) throw DriveError("usage: piece C,R TYPE");
    const GameField& board = Board();
    const Match3::Index cell = ReadCell(board, tokens[0]);
    int type = 0;
    const std::string& text = tokens[1].text;
    if (auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
        error != std::errc() || end != text.data() + text.size()) {
        throw DriveError("usage: piece C,R TYPE");
    }
    const int held = board.field->GetType(cell);
    return {held == type, fmt::format("the cell holds type {}", held)};
}

Verdict BoardReady(Driver&, std::span<const Token> tokens) {
    if (!tokens.empty()) throw DriveError("usage: boardready");
    // Before the level starts the board object is not built yet: not ready, no failure.
    const Match3::Match3Logic* rules = Match3::Match3Logic::inst.get();
    if (!rules || !rules->gf) return {false, "no board yet"};
    const GameField& board = *rules->gf;
    if (!board.object().activeInHierarchy() || !board.field || board.field->numCells() == 0) {
        return {false, "the level has not started"};
    }
    const bool touch = !TouchPanel::inst || TouchPanel::inst->takesInput();
    const bool ready = board.useInput && !board.Animating && !DisplayLogic::Animating && touch;
    return {ready, fmt::format("input {}, revealing {}, screen intro {}, touch {}", board.useInput, board.Animating,
                               DisplayLogic::Animating, touch)};
}

void AddBoardCommands() {
    Registry::AddCommand({"swap", "swap C,R C,R", "drags from one board cell to another (column, row)", Swap});
    Registry::AddCondition({"piece", "piece C,R TYPE", Piece});
    Registry::AddCondition({"boardready", "boardready", BoardReady});
}
TARTLET_DRIVE_EXTENSION(AddBoardCommands)

}  // namespace
}  // namespace tartlet::drive
