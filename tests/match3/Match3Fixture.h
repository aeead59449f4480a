#pragma once
// A fresh engine with a board object carrying the board view and the rules engine, and boards
// laid from text (BoardText.h).

#include "../engine/EngineFixture.h"
#include "BoardText.h"

#include "board/GameField.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

namespace match3test {

class Match3Test : public tartlet::testing::EngineTest {
protected:
    Match3Test() {
        // Every line, with its level; the engine fixture keeps warnings and errors in logged_.
        tartlet::Log::SetSink([this](tartlet::LogLevel level, std::string_view text) {
            lines_.emplace_back(text);
            if (level >= tartlet::LogLevel::Warning) logged_.emplace_back(text);
        });
        board_ = engine_->scene().CreateObject("GameField");
        view_ = board_->AddComponent<GameField>();
        logic_ = board_->AddComponent<Match3::Match3Logic>();
    }

    void TearDown() override { EXPECT_EQ(tartlet::Log::FaultCount(), 0) << "the rules raised an engine fault"; }

    bool Logged(std::string_view part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    /// Lays the board and tells the rules engine that the level is built.
    void LoadBoard(std::string_view text) {
        ApplyBoard(ParseBoard(text), *view_);
        logic_->InitArrays();
    }
    std::string Board() const { return FormatBoard(CaptureBoard(*view_)); }
    Match3::Field& field() { return *view_->field; }
    int Itr(int i, int j) { return field().IndexToItr(Match3::Index(i, j)); }

    tartlet::Object* board_ = nullptr;
    GameField* view_ = nullptr;
    Match3::Match3Logic* logic_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace match3test
