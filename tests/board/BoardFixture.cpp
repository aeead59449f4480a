#include "BoardFixture.h"

#include <fmt/format.h>

#include <cstdint>

namespace boardtest {

std::string BoardTest::LevelXml(std::string_view boardText, std::string_view extraLists) {
    const match3test::BoardDesc board = match3test::ParseBoard(boardText);
    std::string types, flags, bonuses, entries;
    bool anyEntry = false;
    for (const match3test::BoardCell& cell : board.cells) anyEntry = anyEntry || cell.isEnterPoint;
    for (std::size_t itr = 0; itr < board.cells.size(); ++itr) {
        const match3test::BoardCell& cell = board.cells[itr];
        const char* space = itr == 0 ? "" : " ";
        types += space + std::to_string(cell.type + 1);
        flags += space + std::to_string(static_cast<std::int64_t>(cell.flag));
        bonuses += space + std::to_string(static_cast<int>(cell.bonus));
        if (anyEntry) entries += std::string(space) + (cell.isEnterPoint ? "True" : "False");
    }
    return fmt::format(
        "<level><field rows='{}' cols='{}'><types>{}</types><flags>{}</flags><bonuses>{}</bonuses>"
        "<enterPoints>{}</enterPoints>{}</field></level>",
        board.rows, board.cols, types, flags, bonuses, entries, extraLists);
}

void BoardTest::StartBoard(const std::string& levelXml) {
    Write("levels/test.xml", "<?xml version='1.0'?><xml version='11.01'><chapters><chapter><level_data>" + levelXml +
                                 "</level_data></chapter></chapters></xml>");
    std::string pieces;
    for (int type = 0; type < kPieceTemplates; ++type)
        pieces += (type ? ", t/Piece" : "t/Piece") + std::to_string(type);
    std::string table;
    for (int type = 0; type < kPieceTemplates; ++type)
        table += "        - {template: t/Piece" + std::to_string(type) + "}\n";
    for (const char* name :
         {"Brick", "Lock", "Jelly", "Empty", "Empty2", "EnterPoint", "fieldCell1", "fieldCell2", "fieldCellMove"}) {
        table += std::string("        - {template: t/") + name + "}\n";
    }
    LoadScene("Level",
              "objects:\n"
              "  - {name: Levels, LevelManager: {textAsset: levels/test.xml}}\n"
              "  - name: Pool\n"
              "    Spawner: {}\n"
              "    Assets:\n"
              "      assets:\n" +
                  table +
                  "  - {name: GameField, active: false, at: [0, -0.65], Match3Logic: {}, GameField: "
                  "{JewelTemplates: [" +
                  pieces + "]}}\n");
    tartlet::Object* board = Find("GameField");
    ASSERT_TRUE(board);
    board->SetActive(true);
    Frames(2);
    view_ = board->GetComponent<GameField>();
}

bool BoardTest::Logged(std::string_view part) const {
    for (const std::string& line : logged_) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace boardtest
