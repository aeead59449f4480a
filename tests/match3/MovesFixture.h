#pragma once
// The board fixture with what the player's moves report: a statistics registry holding the
// counters the rules feed, the moves counted, the swaps queued, the bonuses queued to fire, the
// gatherings into new bonus pieces and the cells released; and a run to rest.

#include "Match3Fixture.h"

#include "core/stats/GameStatistic.h"
#include "match3/actions/JewelAction.h"

#include <utility>

namespace match3test {

/// Hears the engine's "OnReleaseCell" message.
class ReleaseProbe : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<ReleaseProbe>& schema) {
        schema.Operation("OnReleaseCell", &ReleaseProbe::OnReleaseCell);
    }
    void OnReleaseCell(int itr) { released.push_back(itr); }
    std::vector<int> released;
};

class MovesTest : public Match3Test {
protected:
    struct Gathering {
        Match3::BonusType bonus;
        std::vector<int> cells;  // the gathering cell first, then the pieces that fly into it
    };

    MovesTest() {
        engine_->scene().CreateObject("Stats")->AddComponent<GameStatistic>();
        // By id and by name alike, except the score, which the score sender reads back as "t_score".
        for (const char* id : {"Steps", "Score", "MatchElems", "MatchElem0", "MatchSpecial", "UseSuper"}) {
            const std::string name = std::string_view(id) == "Score" ? "t_score" : id;
            GameStatistic::inst()->AddStat(id,
                                           std::make_unique<Exp::Info::Stat>(name, Exp::Info::Stat::Summ, true, 0.0f));
        }
        release_ = board_->AddComponent<ReleaseProbe>();
        logic_->OnStepEvent.Add([this] { ++moves_; });
        logic_->OnAddSwapActionEvent.Add([this](int a, int b) { swaps_.emplace_back(a, b); });
        logic_->OnAddApplyBonusEvent.Add([this](int itr, Match3::BonusType kind) { bonuses_.emplace_back(itr, kind); });
        logic_->OnAddJewelActionEvent.Add([this](Match3::JewelAction& action) {
            if (auto* collect = dynamic_cast<Match3::CollectBonusAction*>(&action)) {
                gatherings_.push_back({collect->bonusType, collect->indexes});
            }
        });
    }

    static float Stat(const char* id) { return GameStatistic::inst()->GetStatValue(id); }

    /// The player drags the piece of `from` onto its neighbour `to`.
    void Drag(Match3::Index from, Match3::Index to) {
        logic_->SelectJewel(from);
        logic_->SelectJewel(to);
    }

    /// Frames until nothing moves and no bonus waits.
    void RunToRest(int maxFrames = 600) {
        int frame = 0;
        while (frame++ < maxFrames && (logic_->haveActions() || !logic_->isFreeState())) Frames(1);
        ASSERT_FALSE(logic_->haveActions()) << "the board did not come to rest";
    }

    ReleaseProbe* release_ = nullptr;
    int moves_ = 0;
    std::vector<std::pair<int, int>> swaps_;
    std::vector<std::pair<int, Match3::BonusType>> bonuses_;
    std::vector<Gathering> gatherings_;
};

}  // namespace match3test
