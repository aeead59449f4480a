// The level screen's frame cost while two Supers, swapped into each other, clear a 9 x 11 board:
// every frame's update plus the building of its draw list (no GPU), as the 50th and 99th
// percentile and the worst, and the most draw calls of a frame. It measures and prints; it is
// disabled in the test run and started by `./bench board`.
#include "app/App.h"
#include "board/GameField.h"
#include "board/panels/UIStartLevelPanel.h"
#include "board/ui/GameUI.h"
#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Jewel.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tartlet {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kColumns = 9;
constexpr int kRows = 11;
constexpr int kSuper = 8;                             // the bonus kind's number in a level's list
constexpr Match3::Index kFirst{4, 5}, kSecond{4, 6};  // two Supers side by side, mid-board
constexpr float kPlayTime = 6;                        // the clearing, the refill and the rest

/// A 9 x 11 level of random pieces with the two Supers, as the catalogue's last entry.
int AddBenchLevel() {
    LevelManager& levels = *LevelManager::inst;
    LevelManager::LevelData& level = *levels.AddLevel(0);
    level.field.rows = kColumns;  // rows count cells across
    level.field.cols = kRows;
    std::string zeros, types, bonuses;
    for (int itr = 0; itr < kColumns * kRows; ++itr) {
        const char* space = itr ? " " : "";
        const bool super = itr == kFirst.i * kRows + kFirst.j || itr == kSecond.i * kRows + kSecond.j;
        zeros += std::string(space) + "0";
        types += std::string(space) + (super ? "1" : "0");  // a piece of the first colour, else random
        bonuses += space + std::to_string(super ? kSuper : 0);
    }
    level.field.types = types;
    level.field.flags = zeros;
    level.field.bonuses = bonuses;
    level.requirements.push_back({"t_matchElem0", 200});
    levels.AddLevel(0);  // the catalogue's last level is never played: a spare
    return level.index;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

TEST(BoardBench, DISABLED_TwoSupersClearANineByElevenBoard) {
    const auto folder = std::filesystem::temp_directory_path() / ("tartlet-bench-" + std::to_string(::getpid()));
    AppOptions options;
    options.dataDir = folder;
    options.targetSize = {540, 960};
    options.silent = true;
    options.simulatedClock = true;
    options.drawOnDemand = true;
    options.seed = 3;
    options.firstScene = "Game";
    std::string error;
    std::unique_ptr<App> app = App::Create(options, error);
    ASSERT_TRUE(app) << error;
    auto frame = [&] { app->Frame(kStep, InputFrame{}); };
    frame();
    app->engine().Instantiate("core/GameSave");
    const int level = AddBenchLevel();
    GameSave::inst->currentLevel(level);
    LevelManager::inst->selectLevel(level);
    for (int i = 0; i < 90; ++i) frame();
    GameUI::current->StartLevelPanel->OnPlayClick();
    for (int i = 0; i < 240; ++i) frame();

    const int restingDrawCalls = app->lastDrawCalls();
    GameField& board = *Match3::Match3Logic::inst->gf;
    auto supers = [&] {
        int count = 0;
        for (Match3::Index cell : {kFirst, kSecond}) {
            const Jewel* piece = board.GetJewel(cell.i * kRows + cell.j);
            count += piece && piece->bonusType == Match3::BonusType::Super;
        }
        return count;
    };
    ASSERT_EQ(supers(), 2) << "the level's two Supers";
    board.OnPointerPress(board.IndexToGlobalPoint(kFirst));
    frame();
    board.OnPointerDrag(board.IndexToGlobalPoint(kSecond));
    frame();
    board.OnPointerRelease(board.IndexToGlobalPoint(kSecond));

    std::vector<double> milliseconds;
    int drawCalls = 0;
    for (int i = 0; i < static_cast<int>(kPlayTime / kStep); ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, app->lastDrawCalls());
        if (i == 30) app->Screenshot(App::FindAssetRoot().parent_path() / "screenshots" / "bench-supers.png");
    }
    EXPECT_EQ(supers(), 0) << "the swap fired them";
    std::printf(
        "board bench, 9 x 11, two Supers: update + draw list p50 %.2f ms, p99 %.2f ms, worst %.2f ms; "
        "draw calls at most %d, at rest %d (%zu frames)\n",
        Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.99),
        *std::max_element(milliseconds.begin(), milliseconds.end()), drawCalls, restingDrawCalls, milliseconds.size());
    EXPECT_EQ(Log::FaultCount(), 0);
    app.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tartlet
