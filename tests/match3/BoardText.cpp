/*
 * Converts boards between text, BoardDesc values and the game's own Field and GameField. Reading
 * splits text into lines and words, and ReadWord and ReadName turn each word into a BoardCell;
 * WriteWord goes the other way through the same tables, so a changed table entry changes both
 * directions. Text runs line by line over j, while cells are stored at i * cols + j, so ParseBoard
 * and FormatBoard both swap the order. Bad text ends in std::invalid_argument.
 */
#include "BoardText.h"

#include "board/GameField.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::CellFlag;
using Match3::Wind;

struct PieceChar {
    char letter;
    int type;
};
// Searched by letter when reading and by type when writing, so both must stay unique. Types 9, 10,
// 11 and 21 have no letter: WriteWord shows them as '?', which ReadWord refuses.
constexpr std::array<PieceChar, 20> kPieces = {{
    {'r', 0},  {'g', 1},  {'b', 2},  {'y', 3},  {'p', 4},  {'o', 5},  {'w', 6},  {'D', 7},  {'B', 8},  {'S', 12},
    {'Z', 13}, {'X', 14}, {'G', 15}, {'A', 16}, {'V', 17}, {'H', 18}, {'F', 19}, {'C', 20}, {'N', 22}, {'.', -1},
}};

struct LayerMark {
    char mark;
    CellFlag layer;
};
// WriteWord adds marks in this order whatever the input's order was: "r<^" comes back as "r^<".
constexpr std::array<LayerMark, 4> kMarks = {{
    {'#', CellFlag::Blank},
    {'_', CellFlag::Empty},
    {'^', CellFlag::WallUp},
    {'<', CellFlag::WallLeft},
}};
constexpr char kEntryMark = '+';

// The position of a name in this list and the next is its enum value, cast in both directions, so
// the order must follow Wind and BonusType.
constexpr std::array<std::string_view, 4> kWindNames = {"WindDown", "WindUp", "WindRight", "WindLeft"};
constexpr std::array<std::string_view, Match3::kBonusTypeCount> kBonusNames = {
    "None",  "HLine",     "VLine",      "Cross",     "Bomb",        "Bomb2",    "Bomb3",          "Bomb4",
    "Super", "PizzaBomb", "DoubleBomb", "TwistBomb", "DoubleBomb2", "Airplane", "DoubleAirplane", "FirstBomb",
};

/// The kind a piece of this type carries by itself (its template's).
BonusType OwnKind(int type) {
    // CaptureBoard compares against this to leave out a kind the letter already implies: type 18
    // with HLine is just "H", while a red piece with Cross needs "r[Cross]".
    switch (type) {
    case 8: return BonusType::Bomb;
    case 9: return BonusType::Bomb2;
    case 10: return BonusType::Bomb3;
    case 11: return BonusType::Bomb4;
    case 12: return BonusType::Super;
    case 14: return BonusType::DoubleBomb;
    case 16: return BonusType::Airplane;
    case 17: return BonusType::VLine;
    case 18: return BonusType::HLine;
    case 19: return BonusType::FirstBomb;
    default: return BonusType::None;
    }
}

// Tries layers, then winds, then bonus kinds. Layers add up, but a second wind or bonus replaces
// the first. The whole word is passed only for the error message.
void ReadName(std::string_view name, BoardCell& cell, std::string_view word) {
    if (auto layer = Match3::CellFlagFromName(name)) {
        cell.flag |= *layer;
        return;
    }
    for (std::size_t k = 0; k < kWindNames.size(); ++k) {
        if (kWindNames[k] == name) {
            cell.wind = static_cast<Wind>(k);
            return;
        }
    }
    for (std::size_t k = 0; k < kBonusNames.size(); ++k) {
        if (kBonusNames[k] == name) {
            cell.bonus = static_cast<BonusType>(k);
            return;
        }
    }
    throw std::invalid_argument("unknown name '" + std::string(name) + "' in '" + std::string(word) + "'");
}

BoardCell ReadWord(std::string_view word) {
    BoardCell cell;
    // word[0] exists because stream extraction with >> yields no empty words. For the same reason
    // a bracket list must not contain spaces: it would be cut into two words.
    auto piece = std::find_if(kPieces.begin(), kPieces.end(), [&](const PieceChar& p) { return p.letter == word[0]; });
    if (piece == kPieces.end()) throw std::invalid_argument("unknown piece in '" + std::string(word) + "'");
    cell.type = piece->type;
    for (std::size_t k = 1; k < word.size(); ++k) {
        char c = word[k];
        if (c == kEntryMark) {
            cell.isEnterPoint = true;
            continue;
        }
        auto mark = std::find_if(kMarks.begin(), kMarks.end(), [c](const LayerMark& m) { return m.mark == c; });
        if (mark != kMarks.end()) {
            cell.flag |= mark->layer;
            continue;
        }
        if (c != '[') throw std::invalid_argument("unknown mark in '" + std::string(word) + "'");
        std::size_t close = word.find(']', k);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed '[' in '" + std::string(word) + "'");
        std::string_view names = word.substr(k + 1, close - k - 1);
        while (!names.empty()) {
            std::size_t comma = names.find(',');
            // With no comma left, substr takes the whole rest, which is the last name. For
            // "Lock,Jelly" the comma is at 4, and the next round reads "Jelly".
            ReadName(names.substr(0, comma), cell, word);
            names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
        }
        // The loop's own step then moves past the ']', so further marks may follow, as in
        // "r[Lock]+".
        k = close;
    }
    return cell;
}

std::string WriteWord(const BoardCell& cell) {
    auto piece = std::find_if(kPieces.begin(), kPieces.end(), [&](const PieceChar& p) { return p.type == cell.type; });
    std::string word(1, piece == kPieces.end() ? '?' : piece->letter);
    // Layers written as a mark are taken out of rest, so that the brackets do not name them again.
    CellFlag rest = cell.flag;
    for (const LayerMark& mark : kMarks) {
        if (Match3::Any(cell.flag & mark.layer)) {
            word += mark.mark;
            rest = rest & ~mark.layer;
        }
    }
    if (cell.isEnterPoint) word += kEntryMark;
    std::vector<std::string_view> names;
    // Going by bit number makes the order of names independent of the input. The wind and bonus
    // follow, and only when they differ from a BoardCell's defaults.
    for (int bit = 0; bit < Match3::kCellFlagCount; ++bit) {
        if (Match3::Any(rest & Match3::CellFlagOfBit(bit)))
            names.push_back(Match3::CellFlagName(Match3::CellFlagOfBit(bit)));
    }
    if (cell.wind != Wind::WindDown) names.push_back(kWindNames[static_cast<int>(cell.wind)]);
    if (cell.bonus != BonusType::None) names.push_back(kBonusNames[static_cast<int>(cell.bonus)]);
    if (!names.empty()) {
        word += '[';
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (k > 0) word += ',';
            word += names[k];
        }
        word += ']';
    }
    return word;
}

}  // namespace

BoardDesc ParseBoard(std::string_view text) {
    std::vector<std::vector<BoardCell>> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    while (std::getline(stream, line)) {
        std::istringstream words(line);
        std::vector<BoardCell> row;
        std::string word;
        while (words >> word) row.push_back(ReadWord(word));
        // Blank lines are skipped, so a raw string may start with a line break.
        if (row.empty()) continue;
        if (!lines.empty() && row.size() != lines.front().size()) {
            throw std::invalid_argument("line '" + line + "' has another number of cells");
        }
        lines.push_back(std::move(row));
    }
    BoardDesc board;
    // Lines count as cols and words per line as rows. "r g b" over "y p o" gives cols 2 and rows
    // 3, stored as r y g p b o; the b, at i 2 and j 0, is cell 4. Empty text gives a 0 x 0 board.
    board.cols = static_cast<int>(lines.size());
    board.rows = lines.empty() ? 0 : static_cast<int>(lines.front().size());
    board.cells.resize(static_cast<std::size_t>(board.rows) * board.cols);
    for (int j = 0; j < board.cols; ++j) {
        for (int i = 0; i < board.rows; ++i) board.cells[i * board.cols + j] = lines[j][i];
    }
    return board;
}

std::string FormatBoard(const BoardDesc& board) {
    std::vector<std::string> words(board.cells.size());
    std::size_t width = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        words[k] = WriteWord(board.cells[k]);
        width = std::max(width, words[k].size());
    }
    std::string text;
    for (int j = 0; j < board.cols; ++j) {
        std::string line;
        for (int i = 0; i < board.rows; ++i) {
            const std::string& word = words[i * board.cols + j];
            line += word;
            // Pads to the longest word on the whole board plus one space: with "r[Lock]" as the
            // longest, 7 characters, "r" gets 7 spaces. The last word gets none, so lines have no
            // trailing blanks.
            if (i + 1 < board.rows) line += std::string(width - word.size() + 1, ' ');
        }
        text += line + "\n";
    }
    return text;
}

// Puts hand-written text into the exact form FormatBoard gives, so a string comparison ignores
// spacing and the order of marks and names.
std::string Canonical(std::string_view text) {
    return FormatBoard(ParseBoard(text));
}

// A riding bonus is dropped here, as it belongs to a piece and not to the model.
void LayBoard(const BoardDesc& board, Match3::Field& field) {
    field.Init(board.rows, board.cols);
    for (int itr = 0; itr < field.numCells(); ++itr) {
        const BoardCell& cell = board.cells[itr];
        Match3::Cell& model = *field.GetCell(itr);
        model.type = cell.type;
        model.flag = cell.flag;
        model.windType = cell.wind;
        model.isEnterPoint = cell.isEnterPoint;
    }
}

void ApplyBoard(const BoardDesc& board, GameField& view) {
    Match3::Field& field = *view.field;
    // Old pieces are removed while the field still has its old size; Init and the new jewels array
    // come after that.
    for (int itr = 0; itr < static_cast<int>(view.jewels.size()); ++itr) {
        if (view.GetJewel(itr)) view.RemoveJewel(itr);
    }
    field.Init(board.rows, board.cols);
    view.jewels.assign(field.numCells(), nullptr);
    for (int itr = 0; itr < field.numCells(); ++itr) {
        const BoardCell& cell = board.cells[itr];
        Match3::Cell& model = *field.GetCell(itr);
        model.flag = cell.flag;
        model.windType = cell.wind;
        model.isEnterPoint = cell.isEnterPoint;
        // The type goes to AddJewel and is not written to the model here, unlike in LayBoard. A
        // cell without a piece ends here, so a bonus named on it has no effect.
        if (cell.type < 0) continue;
        Jewel* piece = view.AddJewel(itr, cell.type);
        // Only a named kind replaces the one the new piece has; "H" alone leaves it as AddJewel
        // made it.
        if (piece && cell.bonus != BonusType::None) piece->bonusType = cell.bonus;
    }
}

BoardDesc CaptureBoard(const GameField& view) {
    const Match3::Field& field = *view.field;
    BoardDesc board;
    board.rows = field.rows();
    board.cols = field.cols();
    board.cells.resize(field.numCells());
    for (int itr = 0; itr < field.numCells(); ++itr) {
        const Match3::Cell& model = *field.GetCell(itr);
        BoardCell& cell = board.cells[itr];
        cell.type = model.type;
        cell.flag = model.flag;
        cell.wind = model.windType;
        cell.isEnterPoint = model.isEnterPoint;
        // Type, layers and wind come from the model, but the bonus only from the piece, so a cell
        // without one keeps None.
        if (const Jewel* piece = view.GetJewel(itr); piece && piece->bonusType != OwnKind(piece->type)) {
            cell.bonus = piece->bonusType;
        }
    }
    return board;
}

}  // namespace match3test
