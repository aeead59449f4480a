// Each bonus fired on the first level's board, drawn offscreen a moment after it went off, for a
// person to look at (build/screenshots/bonus-*.png); and the effects must leave no fault.
#include "OffscreenApp.h"
#include "app/App.h"
#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "match3/Match3Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <gtest/gtest.h>

#include <string>

namespace tartlet {
namespace {

using Match3::BonusType;

TEST(BonusFxScreenshot, EveryBonusFiresOnTheBoard) {
    testing::OffscreenApp app("Game");
    ASSERT_TRUE(app) << app.error();
    app.Frames(120);
    Object* board = app->engine().scene().Find("GameField");
    ASSERT_TRUE(board);
    auto* view = board->GetComponent<GameField>();
    auto* logic = board->GetComponent<Match3::Match3Logic>();
    ASSERT_TRUE(view && logic);
    auto settle = [&] {
        for (int frame = 0; frame < 600 && (logic->haveActions() || !logic->isFreeState()); ++frame) app.Frames(1);
        app.Frames(90);
    };
    struct Shot {
        BonusType kind;
        float seconds;  // after the firing
    };
    const Shot shots[] = {{BonusType::HLine, 0.15f},         {BonusType::Cross, 0.2f},
                          {BonusType::TwistBomb, 0.2f},      {BonusType::Bomb, 0.1f},
                          {BonusType::DoubleBomb2, 0.12f},   {BonusType::Airplane, 0.45f},
                          {BonusType::DoubleAirplane, 0.5f}, {BonusType::Super, 0.6f}};
    // A plain piece as near the middle of the board as there is.
    auto plainCell = [&] {
        for (const Match3::Index at : {Match3::Index(4, 4), Match3::Index(4, 3), Match3::Index(3, 4),
                                       Match3::Index(5, 4), Match3::Index(4, 5)}) {
            Jewel* piece = view->GetJewel(view->field->IndexToItr(at));
            if (piece && !piece->isBonus() && Match3::Match3Constants::IsColor(piece->type)) {
                return view->field->IndexToItr(at);
            }
        }
        return view->field->IndexToItr(Match3::Index(4, 4));
    };
    int itr = 0;
    for (const Shot& shot : shots) {
        const std::string name(EnumNames<BonusType>::names[static_cast<std::size_t>(shot.kind)]);
        SCOPED_TRACE(name);
        settle();
        itr = plainCell();
        ASSERT_TRUE(view->GetJewel(itr));
        logic->AddBonus(itr, shot.kind);
        app.Frames(2);
        ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / ("bonus-" + name + "-piece.png")));
        logic->OnMatchJewel(itr, Match3::MatchType::Bonus, false, false);
        app.Frames(static_cast<int>(shot.seconds * 60));
        ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / ("bonus-" + name + ".png")));
    }
    settle();
    itr = plainCell();
    // The hint's highlight over a bonus piece, 0.6 s after it was asked for.
    logic->AddBonus(itr, BonusType::VLine);
    Fx::FxManager::ShowBombHint(view->GetJewel(itr)->object().position());
    app.Frames(36);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "bonus-hint.png"));
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet
