#pragma once
// A fresh engine with a level scene in small: an object pool whose pieces and tiles are bare
// named templates, a catalogue of one level written as a board in text (../match3/BoardText.h),
// and the board object, inactive until StartBoard, as in the game.

#include "../engine/EngineFixture.h"
#include "../match3/BoardText.h"

#include "board/GameField.h"
#include "match3/model/Field.h"

#include <string>
#include <string_view>
#include <vector>

namespace boardtest {

class BoardTest : public tartlet::testing::EngineTest {
protected:
    static constexpr int kPieceTemplates = 7;

    BoardTest() {
        for (int type = 0; type < kPieceTemplates; ++type) {
            Write("templates/t/Piece" + std::to_string(type) + ".yaml", "name: Piece" + std::to_string(type) +
                                                                            "\nJewel: {type: " + std::to_string(type) +
                                                                            "}\nchildren: [{name: Picture}]\n");
        }
        for (const std::string& name : PooledNames()) Write("templates/t/" + name + ".yaml", "name: " + name + "\n");
        // The wind marker carries the rules' component, which the build sets up.
        Write("templates/t/wind.yaml", "name: wind\nWinds: {}\n");
    }

    /// The bare templates of the pool besides the pieces: a few layers, markers, backgrounds, the
    /// twelve border pieces and the honey cover's pieces.
    static std::vector<std::string> PooledNames();

    /// The level's lists in the catalogue's format, from a board in text.
    /// `extraLists` go into the field; `levelExtra` (displays, goals) after it, and
    /// `levelAttributes` (typesChance='...') on the level.
    static std::string LevelXml(std::string_view boardText, std::string_view extraLists = {},
                                std::string_view levelExtra = {}, std::string_view levelAttributes = {});

    /// Loads the scene with the level in the catalogue, then starts the board (its build runs on
    /// the next frame, as in the game).
    void StartBoard(const std::string& levelXml);

    GameField& view() { return *view_; }
    Match3::Field& field() { return *view_->field; }
    int Itr(int i, int j) { return field().IndexToItr(Match3::Index(i, j)); }
    bool Logged(std::string_view part) const;

    GameField* view_ = nullptr;
};

}  // namespace boardtest
