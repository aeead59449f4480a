// A swap that makes a match on the first level's board, drawn offscreen while the pieces pass each
// other, while the matched pieces burst under their score, and as the new pieces land
// (build/screenshots/fx-*.png), for a person to look at; the effects must leave no fault.
#include "OffscreenApp.h"
#include "app/App.h"
#include "board/GameField.h"
#include "board/boosters/UIBonusOverlays.h"
#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"
#include "match3/boosters/BoosterActions.h"
#include "match3/boosters/ItemManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <gtest/gtest.h>

namespace tartlet {
namespace {

TEST(BoardFxScreenshot, ASwapMatchesBurstsAndTheNewPiecesLand) {
    testing::OffscreenApp app("Game");
    ASSERT_TRUE(app) << app.error();
    app.Frames(120);
    Object* board = app->engine().scene().Find("GameField");
    ASSERT_TRUE(board);
    auto* view = board->GetComponent<GameField>();
    auto* logic = board->GetComponent<Match3::Match3Logic>();
    ASSERT_TRUE(view && logic);
    // On the first level's fixed fill an orange moves left into two oranges of its row.
    const Match3::Index from(7, 2), to(6, 2);
    const int orange = view->field->GetType(from);
    ASSERT_EQ(view->field->GetType(Match3::Index(5, 2)), orange);
    ASSERT_EQ(view->field->GetType(Match3::Index(4, 2)), orange);
    logic->AddSwapAction(from, to, false);
    struct Shot {
        int frames;
        const char* name;
    };
    for (const Shot& shot : {Shot{6, "fx-swap"}, Shot{12, "fx-burst"}, Shot{12, "fx-score"}, Shot{16, "fx-land"}}) {
        app.Frames(shot.frames);
        ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / (std::string(shot.name) + ".png")));
    }
    app.Frames(120);
    for (int itr = 0; itr < view->field->numCells(); ++itr) {
        if (Jewel* piece = view->GetJewel(itr)) {
            EXPECT_EQ(piece->object().localPosition(), view->IndexToWorldPoint(view->field->ItrToIndex(itr)))
                << "every piece rests on its cell, cell " << itr;
        }
    }
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet

namespace tartlet {
namespace {

TEST(BoardFxScreenshot, TheBoosterPurchasePanelAndTheSingleCellOverlayInBothLanguages) {
    testing::OffscreenApp app("Game");
    ASSERT_TRUE(app) << app.error();
    app.Frames(120);
    auto* panel = UIBasePanel::GetPanel("PowerUpBuyPanel");
    ASSERT_TRUE(panel && ItemManager::inst);
    for (const char* language : {"English", "Russian"}) {
        app->engine().Service<Terms>()->SetLanguage(language);
        ItemManager::inst->SelectItemData(ItemType::Cross);
        panel->Show();
        app.Frames(40);
        ASSERT_TRUE(
            app->Screenshot(testing::OffscreenApp::Screenshots() / (std::string("fx-buy-") + language + ".png")));
        panel->Hide();
        app.Frames(40);
    }
    Object* board = app->engine().scene().Find("GameField");
    auto* view = board->GetComponent<GameField>();
    ASSERT_TRUE(Match3::BoosterOverlays::showDel);
    const int itr = view->field->IndexToItr(Match3::Index(4, 4));
    Match3::BoosterOverlays::showDel(view->IndexToGlobalPoint(Match3::Index(4, 4)), view->GetJewel(itr));
    app.Frames(9);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "fx-overlay-del.png"));
    app.Frames(60);
    ASSERT_TRUE(UIBonusDelFx::inst);
    EXPECT_FALSE(UIBonusDelFx::inst->object().activeSelf()) << "its animation hides it";
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet
