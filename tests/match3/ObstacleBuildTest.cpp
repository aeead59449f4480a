// The level build sets up the obstacles and spawn sources of a level from the catalogue: the
// toasters, the apple box's cells, the down items with their arrows, the preset special pieces and
// the factories.
#include "../engine/EngineFixture.h"

#include "board/GameField.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/obstacles/AppleController.h"
#include "match3/obstacles/TosterController.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/JewelDownLogic.h"
#include "match3/spawns/SpecialController.h"

#include <string>

namespace match3test {
namespace {

// A board of 4 x 4 cells, cell number i * 4 + j:
//   j0:  r  T  T  g+Factory
//   j1:  D  T  T  b
//   j2:  y  A* A  p        (A* the apple box's anchor)
//   j3:  o  A  A  r
constexpr const char* kLevel =
    "<?xml version='1.0'?><xml version='11.01'><chapters><chapter><level_data><level>"
    "<field rows='4' cols='4'><types>1 8 4 6 0 0 0 0 0 0 0 0 2 3 5 1</types>"
    "<flags>0 0 0 0 137438953472 137438953472 25165824 8388608 137438953472 137438953472 8388608 8388608 "
    "274877906944 0 0 0</flags><bonuses></bonuses><wind></wind><enterPoints></enterPoints></field>"
    "<requirements><requirement stat='t_steps' count='20' /><requirement stat='t_downElem' count='2' />"
    "<requirement stat='t_special' count='3' /></requirements>"
    "<facories><factory itr='12' chance='100' type='Airplane' /></facories>"
    "<special chance='5'><indexes>2 14</indexes></special><jd min='1' max='1' num='5' />"
    "</level></level_data></chapter></chapters></xml>";

class ObstacleBuildTest : public tartlet::testing::EngineTest {
protected:
    ObstacleBuildTest() {
        std::string table;
        for (const char* name : {"TosterItem", "AppleBox", "DownArrow", "special"}) {
            std::string text = std::string("name: ") + name + "\n";
            if (std::string_view(name) == "TosterItem") text += "TosterItem: {}\n";
            if (std::string_view(name) == "AppleBox") text += "AppleController: {}\nchildren: [{name: Box}]\n";
            Write(std::string("templates/b/") + name + ".yaml", text);
            table += std::string("        - {template: b/") + name + "}\n";
        }
        Write("levels/test.xml", kLevel);
        LoadScene("Level",
                  "objects:\n"
                  "  - {name: Levels, LevelManager: {textAsset: levels/test.xml}}\n"
                  "  - name: Pool\n"
                  "    Spawner: {}\n"
                  "    Assets:\n"
                  "      assets:\n" +
                      table +
                      "  - name: Obstacles\n"
                      "    FactoryData: {factoryLevelData: [{type: Airplane, jewelType: [16]}]}\n"
                      "    FactoryController: {}\n"
                      "  - {name: GameField, active: false, Match3Logic: {}, GameField: {}, SpecialController: {},"
                      " TosterController: {}}\n");
        board_ = Find("GameField");
        board_->SetActive(true);
        Frames(2);
        view_ = board_->GetComponent<GameField>();
    }
    int Itr(int i, int j) const { return view_->field->IndexToItr(Match3::Index(i, j)); }

    tartlet::Object* board_ = nullptr;
    GameField* view_ = nullptr;
};

TEST_F(ObstacleBuildTest, TheBuildSetsUpEveryObstacleOfTheLevel) {
    ASSERT_TRUE(view_);
    EXPECT_EQ(tartlet::Log::FaultCount(), 0);
    auto* tosters = board_->GetComponent<TosterController>();
    ASSERT_NE(tosters->Find(Itr(1, 0)), nullptr);
    EXPECT_EQ(tosters->Find(Itr(1, 0))->itrs, (std::vector<int>{Itr(1, 0), Itr(2, 0), Itr(1, 1), Itr(2, 1)}));

    tartlet::Object* boxTile = view_->GetTile(Itr(1, 2), Match3::CellFlag::AppleBox);
    ASSERT_TRUE(boxTile);
    EXPECT_EQ(boxTile->GetComponent<AppleController>()->GetItrApples(),
              (std::vector<int>{Itr(1, 2), Itr(1, 3), Itr(2, 2), Itr(2, 3)}));

    Match3::JewelDownLogic& down = *view_->m3Logic->jdLogic;
    EXPECT_TRUE(down.isActive);
    EXPECT_EQ(down.curNum, 1);
    EXPECT_EQ(down.maxNumSpawn, 2);
    EXPECT_EQ(down.downOutlineList.size(), 4u) << "an arrow under each cell of the bottom row";
    down.Init(*view_);  // again, from the selected level: the same
    EXPECT_EQ(down.maxNumSpawn, 2);
    EXPECT_EQ(down.downOutlineList.size(), 4u);

    int specials = 0;  // a shuffle at the first rest may have moved them
    for (int itr = 0; itr < view_->field->numCells(); ++itr) {
        if (const Jewel* piece = view_->GetJewel(itr); piece && piece->isSpecial) ++specials;
    }
    EXPECT_EQ(specials, 2);
    EXPECT_EQ(board_->GetComponent<Match3::SpecialController>()->numSpawnSpecial, 1);

    ASSERT_TRUE(FactoryController::inst);
    EXPECT_TRUE(FactoryController::inst->IsFactory(12));
    int type = -1;
    EXPECT_TRUE(FactoryController::inst->IsSpawnItem(12, type));
    EXPECT_EQ(type, Match3::Match3Constants::AIRPLANE_TYPE);
}

}  // namespace
}  // namespace match3test
