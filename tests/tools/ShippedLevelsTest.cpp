// The shipped level catalogue: it reads without a skipped value, and every level builds on the real
// board (the game's own templates) into a full board with a move to make.
#include "../engine/EngineFixture.h"

#include "board/GameField.h"
#include "engine/anim/AnimationSystem.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

namespace toolstest {
namespace {

using Match3::CellFlag;

// A hundred levels to play and the spare that the game never starts.
constexpr int kShippedLevels = 101;
// The level starts its board on its first frame; the board grows in and fills within 2 s.
constexpr int kBuildFrames = 150;

/// The build's copy of the assets beside the test program.
std::filesystem::path Shipped() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShippedLevelsTest : public tartlet::testing::EngineTest {
protected:
    ShippedLevelsTest() {
        // Our scene over the game's templates: the level scene's board and what it needs to build.
        engine_.reset();
        assets_ = std::make_unique<tartlet::Assets>(std::vector<std::string>{root_.string(), Shipped().string()});
        engine_ = std::make_unique<tartlet::Engine>(*assets_);
        animation_ = std::make_unique<tartlet::AnimationSystem>(*engine_);
        Write("scenes/Levels.yaml",
              "objects:\n"
              "  - {name: Camera, tag: MainCamera, Camera: {orthographicSize: 5.4}}\n"
              "  - {use: core/GameStatistic}\n"
              "  - {name: Levels, LevelManager: {textAsset: levels/levels.xml}}\n"
              "  - {use: board/Obstacles}\n"
              "  - {use: board/BoardPool}\n"
              "  - {use: board/bonuses/BoardFx}\n"
              "  - {use: board/fx/FxLayer}\n"
              "  - {use: board/GameField, active: false, at: [0, -0.65]}\n");
    }
    ~ShippedLevelsTest() override { animation_.reset(); }

    std::unique_ptr<tartlet::AnimationSystem> animation_;
};

TEST_F(ShippedLevelsTest, TheCatalogueReadsWholeWithOneBudgetALevel) {
    LevelManager::RootData root;
    std::string error;
    ASSERT_TRUE(LevelManager::Parse(Read(Shipped() / "levels/levels.xml"), root, error)) << error;
    ASSERT_EQ(root.chapters.size(), 1u);
    auto& levels = root.chapters[0].levels;
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kShippedLevels));
    const std::string statistics = Read(Shipped() / "templates/core/GameStatistic.yaml");
    for (std::size_t k = 0; k < levels.size(); ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        LevelManager::LevelData& level = levels[k];
        LevelManager::CheckLevel(level, "shipped");
        for (const std::string& line : logged_) ADD_FAILURE() << line;
        logged_.clear();
        EXPECT_EQ(level.index, static_cast<int>(k));
        int budgets = 0;
        for (const LevelManager::StatData& goal : level.requirements) {
            if (goal.stat == "t_steps" || goal.stat == "t_time") ++budgets;
            EXPECT_NE(statistics.find("name: " + goal.stat + ","), std::string::npos) << goal.stat << " is counted";
            EXPECT_GT(goal.count, 0) << goal.stat;
        }
        EXPECT_EQ(budgets, 1);
        EXPECT_GE(level.requirements.size(), 2u) << "a budget and a goal";
        EXPECT_LT(level.GetScoreByStars(1), level.GetScoreByStars(2)) << level.starsScore;
        EXPECT_LT(level.GetScoreByStars(2), level.GetScoreByStars(3)) << level.starsScore;
    }
}

TEST_F(ShippedLevelsTest, NoLessonWaitsOnATimedLevel) {
    // A lesson shown at the level's start waits for the player's swap or booster: on a timed
    // level the clock would run meanwhile.
    LevelManager::RootData root;
    std::string error;
    ASSERT_TRUE(LevelManager::Parse(Read(Shipped() / "levels/levels.xml"), root, error)) << error;
    const auto& levels = root.chapters.at(0).levels;
    const std::string tutorial = Read(Shipped() / "templates/meta/tutorial/GameTutorial.yaml");
    const std::regex lesson(R"(showEvent: StartLevel,[^}]*curLevel: (\d+))");
    int lessons = 0;
    for (std::sregex_iterator at(tutorial.begin(), tutorial.end(), lesson), end; at != end; ++at) {
        const std::size_t index = std::stoul((*at)[1].str());
        ASSERT_LT(index, levels.size());
        ++lessons;
        for (const LevelManager::StatData& goal : levels[index].requirements) {
            EXPECT_NE(goal.stat, "t_time") << "level " << index + 1 << " has a lesson";
        }
    }
    EXPECT_GE(lessons, 7) << "the lessons are found";
}

TEST_F(ShippedLevelsTest, EveryScreenOfALevelHasEntriesOfItsOwn) {
    // While a screen plays, the cells above it stay locked: pieces enter only at its own entry
    // cells, and a screen without them runs dry.
    LevelManager::RootData root;
    std::string error;
    ASSERT_TRUE(LevelManager::Parse(Read(Shipped() / "levels/levels.xml"), root, error)) << error;
    int screens = 0;
    for (const LevelManager::LevelData& level : root.chapters.at(0).levels) {
        if (level.displays.size() < 2) continue;
        std::istringstream words(level.field.enterPoints);
        std::vector<bool> entry;
        for (std::string word; words >> word;) entry.push_back(word == "True");
        const int cols = level.field.cols;
        for (const LevelManager::DisplayData& display : level.displays) {
            SCOPED_TRACE("level " + std::to_string(level.index + 1) + ", pivot " + std::to_string(display.pivot));
            const int i0 = std::max(0, display.pivot / cols - 4), j0 = std::max(0, display.pivot % cols - 5);
            int entries = 0;
            for (int i = i0; i < std::min(level.field.rows, i0 + 9); ++i) {
                for (int j = j0; j < std::min(cols, j0 + 11); ++j) {
                    const std::size_t itr = static_cast<std::size_t>(i * cols + j);
                    if (itr < entry.size() && entry[itr]) ++entries;
                }
            }
            EXPECT_GT(entries, 0);
            ++screens;
        }
    }
    EXPECT_GE(screens, 10) << "the levels of several screens are found";
}

TEST_F(ShippedLevelsTest, EveryLevelBuildsAFullBoardWithAMove) {
    for (int k = 0; k < kShippedLevels; ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        engine_->LoadScene("Levels");
        Frames(1);
        ASSERT_TRUE(LevelManager::inst);
        LevelManager::inst->selectLevel(k);
        const LevelManager::LevelData* data = LevelManager::inst->selectLevelData();
        ASSERT_TRUE(data);
        tartlet::Object* board = Find("GameField");
        ASSERT_TRUE(board);
        board->SetActive(true);
        Frames(kBuildFrames);
        GameField* view = board->GetComponent<GameField>();
        ASSERT_TRUE(view && view->field);
        const Match3::Field& field = *view->field;
        ASSERT_EQ(field.numCells(), data->field.rows * data->field.cols);
        // Cells that start empty: holes, the ones left open on purpose, and the obstacles that fill a cell.
        constexpr CellFlag kNoPiece = CellFlag::Blank | CellFlag::Empty | CellFlag::Stone | CellFlag::NotFill |
                                      CellFlag::Portal | CellFlag::Hidden | Match3::Layers::kBrickTiles;
        int empty = 0;
        for (int itr = 0; itr < field.numCells(); ++itr) {
            if (!field.HasAny(itr, kNoPiece) && field.IsEmpty(itr)) ++empty;
        }
        EXPECT_EQ(empty, 0) << "cells left without a piece";
        ASSERT_TRUE(view->m3Logic);
        EXPECT_TRUE(view->m3Logic->SearchMatch()) << "a move to make";
        EXPECT_EQ(tartlet::Log::FaultCount(), 0);
        for (const std::string& line : logged_) ADD_FAILURE() << line;
        logged_.clear();
    }
}

}  // namespace
}  // namespace toolstest
