/*
 * Turns a board drawn in text into a running level scene. The text becomes level XML, which is
 * written to a catalogue file; a scene is then loaded whose level manager names that file and
 * whose pool lists the templates written by the fixture's constructor. Activating the board object
 * and running frames comes last, and the view pointer kept from it is what the tests work through.
 */
#include "BoardFixture.h"

#include <fmt/format.h>

#include <cstdint>

namespace boardtest {

// The constructor writes a template file for each name and StartBoard lists each in the pool, so a
// name added here reaches both.
std::vector<std::string> BoardTest::PooledNames() {
    std::vector<std::string> names{"Brick", "Lock",       "Jelly",      "Honey",        "Basket",
                                   "Stone", "Empty",      "Empty2",     "EnterPoint",   "Cherry",
                                   "wind",  "fieldCell1", "fieldCell2", "fieldCellMove"};
    for (const char* side : {"up", "right", "down", "left", "up_right", "down_right", "down_left", "up_left",
                             "interior_down_right", "interior_down_left", "interior_up_left", "interior_up_right"}) {
        names.push_back(std::string("cell_") + side);
    }
    for (const char* piece :
         {"Fill", "ICLD", "ICLU", "ICRD", "ICRU", "OCLD", "OCLU", "OCRD", "OCRU", "WD", "WL", "WR", "WU"}) {
        names.push_back(std::string("Honey") + piece);
        names.push_back(std::string("Jelly") + piece);
    }
    return names;
}

std::string BoardTest::LevelXml(std::string_view boardText, std::string_view extraLists, std::string_view levelExtra,
                                std::string_view levelAttributes) {
    const match3test::BoardDesc board = match3test::ParseBoard(boardText);
    std::string types, flags, bonuses, entries, winds;
    bool anyEntry = false;
    bool anyWind = false;
    // Entry points and winds are all or nothing: one cell that differs from the default makes the
    // loop below write a value for every cell, keeping positions aligned. Otherwise the element
    // stays empty.
    for (const match3test::BoardCell& cell : board.cells) {
        anyEntry = anyEntry || cell.isEnterPoint;
        anyWind = anyWind || cell.wind != Match3::Wind::WindDown;
    }
    for (std::size_t itr = 0; itr < board.cells.size(); ++itr) {
        const match3test::BoardCell& cell = board.cells[itr];
        const char* space = itr == 0 ? "" : " ";
        // The catalogue's types are one higher than the board's, so type 0 is written as 1.
        types += space + std::to_string(cell.type + 1);
        flags += space + std::to_string(static_cast<std::int64_t>(cell.flag));
        bonuses += space + std::to_string(static_cast<int>(cell.bonus));
        if (anyEntry) entries += std::string(space) + (cell.isEnterPoint ? "True" : "False");
        if (anyWind) winds += space + std::to_string(static_cast<int>(cell.wind));
    }
    // The extra texts go in unescaped and must be valid XML already; braces in them are harmless,
    // since fmt parses only the format string.
    return fmt::format(
        "<level {}><field rows='{}' cols='{}'><types>{}</types><flags>{}</flags><bonuses>{}</bonuses>"
        "<wind>{}</wind><enterPoints>{}</enterPoints>{}</field>{}</level>",
        levelAttributes, board.rows, board.cols, types, flags, bonuses, winds, entries, extraLists, levelExtra);
}

void BoardTest::StartBoard(const std::string& levelXml) {
    // Each call overwrites the same file, so a test can start several boards in turn.
    Write("levels/test.xml", "<?xml version='1.0'?><xml version='11.01'><chapters><chapter><level_data>" + levelXml +
                                 "</level_data></chapter></chapters></xml>");
    std::string pieces;
    // Builds an inline YAML list, "t/Piece0, t/Piece1" and so on, where the position equals the
    // piece type.
    for (int type = 0; type < kPieceTemplates; ++type)
        pieces += (type ? ", t/Piece" : "t/Piece") + std::to_string(type);
    std::string table;
    for (int type = 0; type < kPieceTemplates; ++type)
        table += "        - {template: t/Piece" + std::to_string(type) + "}\n";
    for (const std::string& name : PooledNames()) table += "        - {template: t/" + name + "}\n";
    LoadScene("Level",
              "objects:\n"
              "  - {name: Levels, LevelManager: {textAsset: levels/test.xml}}\n"
              "  - name: Pool\n"
              "    Spawner: {}\n"
              "    Assets:\n"
              "      assets:\n" +
                  table +
                  "  - {name: GameField, active: false, at: [0, -0.65], Match3Logic: {}, HoneyController: {},\n"
                  "     JellyController: {}, HoneyRenderer: {}, JellyRenderer: {},\n"
                  "     GameField: {fieldOutline: Outline, JewelTemplates: [" +
                  pieces +
                  "]},\n"
                  "     children: [{name: Outline}]}\n"
                  "  - {name: TouchPanel, at: [0, -0.65], Collider2D: {size: [12, 12]}, TouchPanel: {}}\n");
    tartlet::Object* board = Find("GameField");
    // A failure here leaves only this function, so callers check view_ themselves before using it.
    ASSERT_TRUE(board);
    board->SetActive(true);
    Frames(2);
    view_ = board->GetComponent<GameField>();
}

// A plain substring search over the lines collected so far; starting another board does not clear
// them here.
bool BoardTest::Logged(std::string_view part) const {
    for (const std::string& line : logged_) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace boardtest
