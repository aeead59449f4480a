// The end of a level: a win with moves left plays the pop-up, turns each move into a line bonus
// and hands over; a skip pays the moves not played; a loss hands over at once, and bought moves
// play on with touch, hint and meter working again.
#include "LevelFixture.h"

#include "core/save/GameSave.h"
#include "match3/end/Match3EndGame.h"
#include "match3/hint/Match3Hint.h"
#include "match3/level/Requirement.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace match3test {
namespace {

using Match3::Index;
using Match3::Match3EndGame;

// Three reds in a row after the drag; the other rows keep moves on the board.
constexpr const char* kBoard = "r r g r\nb b r b\ng y y g\ny g g y";

class EndGameTest : public LevelTest {
protected:
    EndGameTest() {
        end_ = board_->AddComponent<Match3EndGame>();
        hint_ = board_->AddComponent<Match3::Match3Hint>();
        end_->OnWinPopUp.Add([this](bool shown) { popUps_.emplace_back(shown, Now()); });
        end_->OnSkipOffer.Add([this](bool shown) { skipOffers_.emplace_back(shown, Now()); });
        end_->OnHandOver.Add([this] {
            ++handOvers_;
            handOverAt_ = Now();
        });
    }

    float Now() const { return static_cast<float>(frames_) * kStep; }
    void Step(int count = 1) {
        for (int k = 0; k < count; ++k) {
            Frames(1);
            ++frames_;
        }
    }
    /// Frames until the level is handed to the screens, at most `seconds`.
    void RunToHandOver(float seconds) {
        for (int k = 0; k < static_cast<int>(seconds / kStep) && handOvers_ == 0; ++k) Step();
    }
    /// Plays the winning move on kBoard: reds are the only goal.
    void WinWithMoves(int budget) {
        MakeLevel({{"t_steps", budget}, {"t_matchElem0", 3}});
        StartLevel();
        LoadBoard(kBoard);
        Drag(Index(2, 1), Index(2, 0));
        frames_ = 0;
    }

    Match3EndGame* end_ = nullptr;
    Match3::Match3Hint* hint_ = nullptr;
    int BonusPieces() const {
        int count = 0;
        for (const auto& piece : view_->jewels) count += piece && piece->isBonus() ? 1 : 0;
        return count;
    }

    std::vector<std::pair<bool, float>> popUps_;
    std::vector<std::pair<bool, float>> skipOffers_;
    int handOvers_ = 0;
    float handOverAt_ = 0;
    int frames_ = 0;
};

TEST_F(EndGameTest, AWinWithMovesLeftSpendsThemAsBonusesThenHandsOver) {
    WinWithMoves(6);
    while (!end_->enabled() && frames_ < 120) Step();
    EXPECT_TRUE(end_->enabled()) << "the goal completed in the move";
    EXPECT_FALSE(logic_->touchAllowed());
    int bonusesLeft = -1;
    end_->OnHandOver.Add([&] { bonusesLeft = BonusPieces(); });
    while (popUps_.size() < 2 && frames_ < 600) Step();
    // A click before the skip panel is up is not heard: the moves are still played.
    end_->Skip();
    RunToHandOver(20);
    ASSERT_EQ(handOvers_, 1);
    EXPECT_FALSE(end_->isSkipped());
    EXPECT_TRUE(end_->endGame);
    EXPECT_EQ(level_->unusedSpeps, 5);
    EXPECT_EQ(Stat("t_steps"), 6) << "each leftover move counts";
    EXPECT_EQ(bonusesLeft, 0) << "the passes fire every bonus piece before the screens take over";
    ASSERT_EQ(popUps_.size(), 2u);
    EXPECT_NEAR(popUps_[1].second - popUps_[0].second, Match3EndGame::kWinPopUpTime, 0.05f);
    // After the rest and the 1 s result delay: the pop-up, five moves 0.1 s apart, 1 s, then a
    // pass that hits the five lines 0.2 s apart and waits 1 s more.
    EXPECT_GT(popUps_[0].second, 1.0f);
    EXPECT_GT(handOverAt_ - popUps_[0].second, 2 + 0.5f + 1 + 5 * 0.2f + 1);
    EXPECT_FALSE(logic_->enabled()) << "paused for the screens";
    EXPECT_FALSE(end_->enabled());
    EXPECT_FALSE(view_->useInput);
}

TEST_F(EndGameTest, ASkipPaysTheMovesNotPlayedAndTheBonusPiecesLeft) {
    // Enough moves that the skip panel, 2 s after the pop-up, comes while they are being played.
    constexpr int kBudget = 40;
    WinWithMoves(kBudget);
    // A bonus piece on a busy cell is not fired by the passes; the skip pays it.
    ASSERT_NE(view_->GetJewel(Itr(0, 3)), nullptr);
    view_->GetJewel(Itr(0, 3))->bonusType = Match3::BonusType::HLine;
    field().SetLock(Itr(0, 3), true);
    Requirement score("t_score", 1e9f);
    score.Init();
    std::vector<float> gains;
    float last = 0;
    score.OnChange.Add([&](Requirement& req) {
        gains.push_back(req.val() - last);
        last = req.val();
    });
    int bonusesLeft = -1;
    end_->OnHandOver.Add([&] { bonusesLeft = BonusPieces(); });
    // Two leftover moves after the skip panel is up.
    while ((skipOffers_.empty() || Stat("t_steps") < 3) && frames_ < 900) Step();
    ASSERT_EQ(skipOffers_.size(), 1u);
    end_->Skip();
    RunToHandOver(5);
    ASSERT_EQ(handOvers_, 1);
    const int played = static_cast<int>(Stat("t_steps")) - 1;  // less the winning move
    ASSERT_EQ(played, 2);
    ASSERT_GE(bonusesLeft, 1);
    // The payment closes the score's gains: the moves not played, then 400 for each bonus piece.
    ASSERT_GE(gains.size(), static_cast<size_t>(bonusesLeft + 1));
    const auto payment = gains.end() - bonusesLeft - 1;
    EXPECT_EQ(*payment, (kBudget - 1 - played) * 400);
    EXPECT_TRUE(std::all_of(payment + 1, gains.end(), [](float gain) { return gain == 400; }));
    EXPECT_EQ(engine_->time().timeScale, 1);
}

TEST_F(EndGameTest, ALossHandsOverAndBoughtMovesPlayOn) {
    GameSave* save = engine_->scene().CreateObject("Save")->AddComponent<GameSave>();
    MakeLevel({{"t_steps", 1}, {"t_matchElem0", 30}});
    StartLevel();
    LoadBoard(kBoard);
    Drag(Index(2, 1), Index(2, 0));
    frames_ = 0;
    while (!end_->enabled() && frames_ < 120) Step();
    EXPECT_TRUE(end_->enabled());
    // A pause and its end do not give touch back while the end is pending.
    level_->Pause(true);
    level_->Pause(false);
    EXPECT_FALSE(logic_->touchAllowed());
    RunToHandOver(5);
    ASSERT_EQ(handOvers_, 1);
    EXPECT_TRUE(popUps_.empty());
    EXPECT_FALSE(logic_->enabled());

    const int coins = save->numMoney();
    ASSERT_TRUE(level_->TryAddSteps(100));
    EXPECT_EQ(save->numMoney(), coins - 100);
    EXPECT_EQ(level_->leftSteps(), 5);
    EXPECT_FALSE(end_->enabled());
    EXPECT_TRUE(logic_->enabled());
    EXPECT_TRUE(logic_->touchAllowed());
    EXPECT_TRUE(hint_->enabled()) << "the hint is back";
    EXPECT_EQ(level_->coins_spent, 100);

    // The board plays on: an idle board shows a hint again after 3 s.
    RunToRest();
    Step(static_cast<int>(3.1f / kStep));
    EXPECT_FALSE(hint_->hintCells().empty());
}

TEST_F(EndGameTest, TheEndWaitsForTheBoardToRest) {
    MakeLevel({{"t_steps", 1}, {"t_matchElem0", 30}});
    StartLevel();
    LoadBoard(kBoard);
    Drag(Index(2, 1), Index(2, 0));
    frames_ = 0;
    Step();
    EXPECT_TRUE(logic_->haveActions());
    EXPECT_FALSE(end_->IsInvoking("ShowResult")) << "not while the board moves";
    while (logic_->haveActions() && frames_ < 600) Step();
    const float restAt = Now();
    RunToHandOver(5);
    ASSERT_EQ(handOvers_, 1);
    EXPECT_GT(handOverAt_ - restAt, 0.5f + 0.1f - 0.02f) << "0.1 s of rest, then the 0.5 s delay";
}

TEST_F(EndGameTest, ABoardWithoutMovesIsNotShuffledWhileTheEndIsPending) {
    MakeLevel({{"t_steps", 5}, {"t_matchElem0", 30}});
    StartLevel();
    // No shuffle of four cells ever makes a move.
    LoadBoard("r g\ng r");
    Step();
    EXPECT_TRUE(logic_->haveActions()) << "without an end pending the board shuffles";
    logic_->Reset();
    board_->SendMessage("EndGame");
    RunToHandOver(3);
    EXPECT_EQ(handOvers_, 1);
}

}  // namespace
}  // namespace match3test
