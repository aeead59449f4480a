// The star tournament's board drawn for real in its reward phase: medals, rewards of the first
// ten places, long and Cyrillic names, and the own row (11th) pinned to the bottom of the list.
// The screenshot lands in build/screenshots/.
#include "OffscreenApp.h"
#include "app/App.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/GameServer.h"
#include "online/ui/UIStarTournament.h"

#include <gtest/gtest.h>

namespace tartlet {
namespace {

TEST(TournamentScreenshot, RewardPhaseBoardWithThePinnedOwnRow) {
    testing::OffscreenApp app("Map");
    ASSERT_TRUE(app) << app.error();
    // At 1/60 s a frame this is two simulated seconds of the map scene before the server is looked
    // up.
    app.Frames(120);
    // A server that already exists is kept, so a second one is not added beside it.
    if (!GameServer::inst) app->engine().scene().CreateObject("GameServer")->AddComponent<GameServer>();
    app.Frames(2);
    GameServer* server = GameServer::inst.get();
    ASSERT_NE(server, nullptr);
    server->userId = "me";
    server->tournamentStatus = TStatus::Reward;
    server->canGetReward = true;
    std::vector<protocol::ScoreRecord> records;
    const char* names[] = {"Анастасия Кондратьева-Белозерская",
                           "Bartholomew-Maximilian Featherstonehaugh-Wolkenstein",
                           "Олег Пирожков",
                           "Ada",
                           "",
                           "Ben",
                           "Cleo",
                           "Dan",
                           "Mia",
                           "Leo",
                           "Zoe",
                           "Max"};
    int i = 0;
    for (const char* name : names) {
        std::string id = "u" + std::to_string(i);
        // The eleventh entry takes the id given to userId above; without that match none of the
        // twelve records would belong to the player.
        if (i == 10) id = "me";
        server->cacheUsers[id] = {id, name, ""};
        // Scores fall by 3 a row, from 40 to 7 for the twelfth, so the records are already in rank
        // order; the own row gets 40 - 30 = 10.
        records.push_back({id, 40 - 3 * i, ""});
        ++i;
    }
    server->cacheGroups["g1"] = {"g1", "Пирожки с вишней", "2"};
    Object* holder = app->engine().scene().Find("Canvas/StarTournament");
    ASSERT_NE(holder, nullptr);
    UIStarTournament* board = holder->GetComponent<UIStarTournament>();
    ASSERT_NE(board, nullptr);
    board->Show();
    app.Frames(5);
    // Only the first row and the own row get a group, the one cached above.
    board->BuildRows(records, R"([{"userid":"u0","groupid":"g1"},{"userid":"me","groupid":"g1"}])");
    app.Frames(60);
    // The count was reset right after the app was created, so faults from every frame since then
    // show here.
    EXPECT_EQ(Log::FaultCount(), 0);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "tournament-board.png"));
}

}  // namespace
}  // namespace tartlet
