// A wind marker travels its path and comes back to rest; the pieces it passes lean, unless its
// cell is off the shown screen.
#include "../Match3Fixture.h"

#include "core/fx/EffectProc.h"
#include "match3/portals/Winds.h"

namespace match3test {
namespace {

using Match3::Index;

class WindsTest : public Match3Test {
protected:
    /// A marker whose path runs down the only column, from its top cell.
    Winds* MakeMarker() {
        tartlet::Object* marker = engine_->scene().CreateObject("wind", board_);
        arrow_ = engine_->scene().CreateObject("Arrow", marker);
        dot_ = engine_->scene().CreateObject("Dot", marker);
        auto* wind = marker->AddComponent<Winds>();
        wind->sprite = dot_;
        wind->hiddenObject = arrow_;
        std::vector<glm::vec3> points;
        for (int j = 0; j < field().cols(); ++j) points.push_back(view_->IndexToWorldPoint(Index(0, j)));
        wind->Init(points.front(), {points}, Itr(0, 0));
        return wind;
    }
    /// Pieces whose picture has leant (its effect runner got effects) during the frames.
    int LeaningPieces(int frames) {
        int leaning = 0;
        std::vector<bool> seen(field().numCells(), false);
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            for (int itr = 0; itr < field().numCells(); ++itr) {
                Jewel* piece = view_->GetJewel(itr);
                if (!piece || seen[itr]) continue;
                auto* proc = piece->object().children().front()->GetComponent<Fx::EffectProc>();
                if (proc && proc->haveFx()) {
                    seen[itr] = true;
                    ++leaning;
                }
            }
        }
        return leaning;
    }

    tartlet::Object* arrow_ = nullptr;
    tartlet::Object* dot_ = nullptr;
};

TEST_F(WindsTest, AMarkerTravelsItsPathAndComesBackToRest) {
    LoadBoard("r\ng\nb\ny");
    Winds* wind = MakeMarker();
    wind->ShowWind();
    EXPECT_TRUE(arrow_->activeSelf());
    // Four points, a quarter of a second each.
    EXPECT_GE(LeaningPieces(45), 2) << "the pieces it passed leant";
    EXPECT_TRUE(dot_->activeSelf()) << "the dot shows during a pass";
    Frames(60);
    EXPECT_FALSE(dot_->activeSelf()) << "the pass is over within about a second";
    EXPECT_EQ(wind->object().localPosition(), wind->startPos);
    EXPECT_EQ(wind->count, 1);
    EXPECT_EQ(wind->countList, 0);
    Frames(480);
    EXPECT_GE(LeaningPieces(60), 2) << "the next pass 10 s after the first";
}

TEST_F(WindsTest, AMarkerOffTheShownScreenNeitherShowsNorMovesPieces) {
    LoadBoard("r\ng\nb\ny");
    field().shownScreenCells = {Itr(0, 2), Itr(0, 3)};
    Winds* wind = MakeMarker();
    wind->ShowWind();
    EXPECT_FALSE(wind->visible);
    EXPECT_FALSE(arrow_->activeSelf());
    EXPECT_EQ(LeaningPieces(90), 0);
    wind->EndGame();
    EXPECT_TRUE(wind->endGame);
}

}  // namespace
}  // namespace match3test
