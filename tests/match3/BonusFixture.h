#pragma once
// The moves fixture with what firing bonuses reports: the counters of bonus use, the airplanes'
// goal table on the board, the flights taken, and the cells hit while an effect runs.

#include "MovesFixture.h"

#include "match3/actions/SuperBonusActions.h"
#include "match3/bonuses/AirplaneController.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace match3test {

class BonusTest : public MovesTest {
protected:
    struct Flight {
        int from;
        int to;
        int frame;  // the frame on which it took off
    };

    BonusTest() {
        for (const char* id : {"UseLine", "UseFirstBomb", "UseAirPlane"}) {
            GameStatistic::inst()->AddStat(id,
                                           std::make_unique<Exp::Info::Stat>(id, Exp::Info::Stat::Summ, true, 0.0f));
        }
        airplanes_ = board_->AddComponent<Match3::AirplaneController>();
        logic_->OnAddJewelActionEvent.Add([this](Match3::JewelAction& action) {
            if (auto* flight = dynamic_cast<Match3::ApplyAirplaneBonusAction*>(&action)) {
                flights_.push_back({flight->itrStart, flight->itrEnd, frame_});
            }
        });
        Match3::ApplyAirplaneBonusAction::bonustype = Match3::BonusType::None;
    }

    /// Frames counted, so that a test can time what it sees.
    void Step(int count = 1) {
        for (int k = 0; k < count; ++k, ++frame_) Frames(1);
    }
    /// Runs to rest, then long enough for sweeps that outlive the board's wait.
    void Settle() {
        RunToRest();
        Step(60);
        RunToRest();
    }

    /// A rows x cols board of colours without a match (colour (i + 2 j) mod 5), with some cells
    /// replaced: {i, j, word}.
    struct Put {
        int i, j;
        const char* word;
    };
    static std::string Quilt(int rows, int cols, std::initializer_list<Put> puts = {}) {
        static constexpr char kColours[] = "rgbyp";
        std::string text;
        for (int j = 0; j < cols; ++j) {
            for (int i = 0; i < rows; ++i) {
                std::string word(1, kColours[(i + 2 * j) % 5]);
                for (const Put& put : puts) {
                    if (put.i == i && put.j == j) word = put.word;
                }
                text += word + (i + 1 < rows ? " " : "");
            }
            text += "\n";
        }
        return text;
    }

    /// The cells hit while the effect ran, as (i, j) pairs.
    std::set<std::pair<int, int>> HitCells() {
        std::set<std::pair<int, int>> cells;
        for (int itr : release_->released) {
            const Match3::Index index = field().ItrToIndex(itr);
            cells.emplace(index.i, index.j);
        }
        return cells;
    }

    Match3::AirplaneController* airplanes_ = nullptr;
    std::vector<Flight> flights_;
    int frame_ = 0;
};

}  // namespace match3test
