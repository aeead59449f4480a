// The same seed gives the same game of a level in one app, whatever was played before it: a level
// played, other levels, then the first again at the same seed starts on the same board and the
// bot plays the same game. (Every other load of the level scene once started on another
// random stream, because the transition clouds kept a picture for the next load.)
#include "../../app/OffscreenApp.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "meta/tutorial/TutorialMan.h"
#include "tools/bot/Match3Bot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint64_t kGameSeed = 77;
constexpr int kStartFrames = 4 * 60;  // the intro has ended and the board is filled
constexpr int kBotFrames = 2 * 60;    // at the fast speed: 200 game seconds, a game or two
constexpr float kFastSpeed = 100;

/// Reseeds the game whenever a scene goes, before the next one draws its first number, as
/// tartlet-bot does for each try.
class Reseed : public tartlet::EngineSystem {
public:
    void OnSceneChanged() override { tartlet::Engine::current().random().Seed(kGameSeed); }
};

/// The board's pieces, a letter a cell ('.' for none).
std::string Pieces() {
    const GameField* board = tartlet::Engine::current().FindObjectOfType<GameField>(true);
    if (!board || !board->field) return "no board";
    std::string text;
    for (int itr = 0; itr < board->field->numCells(); ++itr) {
        const Jewel* jewel = board->GetJewel(itr);
        text += jewel ? static_cast<char>('a' + jewel->type) : '.';
    }
    return text;
}

struct Game {
    std::string start;  // the board once the level has started
    std::string later;  // the board after the bot has played a while
    bool operator==(const Game&) const = default;
};

class BotRepeat : public ::testing::Test {
protected:
    BotRepeat() {
        app_.Frames(1);
        app_->engine().AddSystem(&reseed_);
        // The level goes in as the level scene is loaded, before it starts, as tartlet-bot does it.
        app_->engine().sceneLoaded.Add([this](tartlet::Scene&) {
            if (!LevelManager::inst) return;
            LevelManager::inst->selectChapter(0);
            LevelManager::inst->selectLevel(level_ - 1);
        });
        if (tartlet::TutorialMan* tutorial = tartlet::TutorialMan::inst.get()) {
            for (const auto& step : tutorial->steps) tutorial->CloseStepById(step.id);
        }
    }
    ~BotRepeat() override { app_->engine().RemoveSystem(&reseed_); }

    /// Loads the level scene on level `level` (from 1) and lets the bot play it at the fast speed.
    Game Play(int level) {
        tartlet::Engine& engine = app_->engine();
        level_ = level;
        engine.LoadScene("Game");
        app_.Frames(kStartFrames);
        Game game;
        game.start = Pieces();
        if (auto* bot = engine.FindObjectOfType<Match3::Match3Bot>(true)) bot->enabled(true);
        engine.time().timeScale = kFastSpeed;
        app_.Frames(kBotFrames);
        engine.time().timeScale = 1;
        game.later = Pieces();
        return game;
    }

    Reseed reseed_;
    int level_ = 1;
    tartlet::testing::OffscreenApp app_{"Game", false};
};

TEST_F(BotRepeat, ALevelPlayedAgainAfterAnotherRepeatsItsGame) {
    ASSERT_TRUE(app_) << app_.error();
    // Two levels between: an odd number of loads, as well as other levels' games.
    const Game first = Play(12);
    const Game other = Play(8);
    Play(9);
    const Game again = Play(12);
    EXPECT_NE(first.start, other.start) << "two levels, two boards";
    EXPECT_EQ(again.start, first.start);
    EXPECT_EQ(again.later, first.later) << "the bot's game goes the same way";
    EXPECT_EQ(tartlet::Log::FaultCount(), 0);
}

}  // namespace
