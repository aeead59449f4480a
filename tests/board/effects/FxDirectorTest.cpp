// The director's piece looks and flights: a landing bounces along its wind and comes to rest, a
// removed piece shrinks under a burst of its colour (or vanishes into its own effect), a goal copy
// flies to its icon and bumps it, and a flight whose icon goes away in the air touches nothing.
#include "../../engine/EngineFixture.h"

#include "board/effects/FlyMoney.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/world/ParticleSystem.h"
#include "match3/Match3Types.h"
#include "match3/model/Jewel.h"

#include <glm/geometric.hpp>

namespace tartlet {
namespace {

using Fx::FxManager;
using Match3::Wind;

class FxDirectorTest : public testing::EngineTest {
protected:
    // The templates are written first because the scene's pool lists them. Loading the scene also
    // sets FxManager::current, which the tests need before they call the director.
    void SetUp() override {
        Write("templates/t/Piece.yaml", "name: Piece\nJewel: {}\nchildren: [{name: Picture, SpriteRenderer: {}}]\n");
        Write("templates/t/JewelExplosPS.yaml", "name: JewelExplosPS\nParticleSystem: {looping: false}\n");
        Write("templates/t/CookieFx.yaml", "name: CookieFx\n");
        LoadScene("Looks",
                  "objects:\n"
                  "  - {name: Pool, Spawner: {}, Assets: {assets: [{template: t/Piece}, {template: t/JewelExplosPS},\n"
                  "                                                {template: t/CookieFx}]}}\n"
                  "  - {name: Fx, FxManager: {}}\n"
                  "  - {name: Board}\n");
        ASSERT_TRUE(FxManager::current);
    }

    // Takes a piece from the director's pool and puts it under Board, apart from the effects under
    // Fx. The position is local to Board. The scene keeps ownership, so the reference must not
    // outlive the piece.
    Jewel& NewPiece(glm::vec3 at) {
        Object* object = FxManager::Create("Piece", Find("Board"));
        object->localPosition(at);
        return *object->GetComponent<Jewel>();
    }

    // Counts the effects directly under Fx whose names begin with the prefix. Switched-off
    // children are left out, so an effect that has gone back to the pool reads as gone.
    int CountNamed(std::string_view prefix) {
        int count = 0;
        for (const auto& child : Find("Fx")->children()) {
            if (child->activeSelf() && child->name().starts_with(prefix)) ++count;
        }
        return count;
    }
};

TEST_F(FxDirectorTest, ALandingBouncesAlongItsWindAndRestsWhereItLanded) {
    struct Case {
        Wind wind;
        glm::vec3 along;
    };
    const Case cases[] = {{Wind::WindDown, {0, -1, 0}},
                          {Wind::WindUp, {0, 1, 0}},
                          {Wind::WindRight, {1, 0, 0}},
                          {Wind::WindLeft, {-1, 0, 0}},
                          {static_cast<Wind>(7), {0, -1, 0}}};
    // Each wind gets a fresh piece, so no bounce starts from what an earlier one left. The cast
    // value 7 matches none of the four winds before it and must fall back to down.
    for (const Case& c : cases) {
        EXPECT_EQ(FxManager::GetWindDirection(c.wind), c.along);
        Jewel& piece = NewPiece({1, 2, 0});
        FxManager::Jump(piece.object(), c.wind);
        // The runner starts each step in the frame the one before ends, so six steps take five
        // frames less than 0.85 s.
        Frames(5);  // 0.08 s: near the top of the first rise, 0.04 along the wind
        // The dot product measures the shift along the wind, so one expected value of 0.04 serves
        // all the directions, including those where a coordinate gets smaller.
        EXPECT_NEAR(glm::dot(piece.object().localPosition() - glm::vec3(1, 2, 0), c.along), 0.04f, 1e-3f);
        Frames(37);  // 0.7 s: still moving
        EXPECT_TRUE(FxManager::GetEffectProc(piece.object()).haveFx());
        // The bounce needs about 51 - 5 = 46 frames. The check before this came after 42, with the
        // effect still running; this one comes after 52. The piece must then be exactly at its
        // landing place, as a remainder would shift where the next bounce starts.
        Frames(10);  // 0.87 s
        EXPECT_FALSE(FxManager::GetEffectProc(piece.object()).haveFx());
        EXPECT_EQ(piece.object().localPosition(), glm::vec3(1, 2, 0));
    }
}

TEST_F(FxDirectorTest, ARemovedPieceShrinksUnderABurstOfItsColourOrVanishesIntoItsOwnEffect) {
    Jewel& plain = NewPiece({0, 0, 0});
    plain.color = {1, 0, 0, 1};
    Jewel& cookie = NewPiece({1, 0, 0});
    cookie.type = Match3::Match3Constants::FIRST_JEWEL_COOKIE;
    // Both pieces are marked isDestroy during the call, not when their looks end. The plain one
    // still has to shrink, while the cookie drops to scale zero at once and leaves its own effect
    // in its place.
    FxManager::OnJewelDestroy(plain);
    FxManager::OnJewelDestroy(cookie);
    EXPECT_TRUE(plain.isDestroy && cookie.isDestroy);
    EXPECT_EQ(cookie.object().localScale(), glm::vec3(0)) << "at once";
    EXPECT_EQ(CountNamed("CookieFx"), 1);
    ASSERT_EQ(CountNamed("JewelExplosPS"), 1);
    // The assertion above makes sure that there is one burst to find; without it this loop could
    // pass having compared nothing. The a of startColour is compared as a whole colour and is not
    // an alpha value.
    for (const auto& child : Find("Fx")->children()) {
        if (auto* burst = child->GetComponent<ParticleSystem>()) {
            EXPECT_EQ(burst->startColour().a, Colour::Rgb(0xff0000)) << "in the piece's colour";
        }
    }
    // Six frames are half of the 0.2 s shrink, so the scale is near 0.5. Seven more make 13
    // frames, just past its end.
    Frames(6);
    EXPECT_NEAR(plain.object().localScale().x, 0.5f, 0.05f) << "0.1 s of 0.2";
    Frames(7);
    EXPECT_EQ(plain.object().localScale(), glm::vec3(0));
    // With the 13 frames before, this makes 121, one more than the 2 s that the cookie's effect
    // lasts.
    Frames(108);
    EXPECT_EQ(CountNamed("CookieFx"), 0) << "its own effect goes after 2 s";
}

TEST_F(FxDirectorTest, AGoalCopyFliesToItsIconAndBumpsItOnce) {
    Object* icon = engine_->scene().CreateObject("Icon");
    icon->position({2, 4, 0});
    // This static is where flights start, so it must be set before ReqFlyTo.
    FxManager::lastDestroyPos = {-1, -2, 0};
    // A Ref turns false once its object is destroyed, which lets the end of the test ask whether
    // the copies are gone. Plain pointers would dangle there.
    Ref<Object> copies[2];
    for (Ref<Object>& copy : copies) {
        copy = engine_->scene().CreateObject("Copy");
        // Each copy is put on the icon first, so finding it at the start point right after the
        // call shows that ReqFlyTo moved it. Otherwise it would flash up at its goal for a frame.
        copy->position(icon->position());
        FxManager::ReqFlyTo(*copy, *icon);
        EXPECT_EQ(copy->position(), FxManager::lastDestroyPos) << "shows at the start in the same frame";
        EXPECT_EQ(copy->localScale(), glm::vec3(1.2f));
    }
    Frames(72);  // 1.2 s: grown and flown
    EXPECT_NEAR(glm::distance(copies[0]->position(), icon->position()), 0, 1e-3f);
    EXPECT_EQ(icon->localScale(), glm::vec3(1)) << "no bump before 1.3 s";
    // Both copies land together, so their bumps overlap on one icon. At 1.4 s it is enlarged; by
    // 1.7 s it must be back at exactly 1, or goals collected together would leave it too large.
    Frames(12);  // 1.4 s
    EXPECT_GT(icon->localScale().x, 1.1f);
    Frames(18);  // 1.7 s
    EXPECT_EQ(icon->localScale(), glm::vec3(1)) << "two bumps end at scale 1";
    EXPECT_FALSE(copies[0]) << "each copy goes when it lands";
    EXPECT_FALSE(copies[1]);
}

TEST_F(FxDirectorTest, AFlightWhoseIconGoesInTheAirTouchesNothing) {
    Object* icon = engine_->scene().CreateObject("Icon");
    Ref<Object> copy(engine_->scene().CreateObject("Copy"));
    FxManager::ReqFlyTo(*copy, *icon);
    // Half a second puts the copy in the air, with its landing at about 1.2 s still to come. The
    // 90 frames after the icon is destroyed run to 2 s, past the landing and the time of the bump.
    // The copy must still be removed, and no fault may be logged.
    Frames(30);
    engine_->Destroy(icon);  // a battle level takes away the finished goal
    Frames(90);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(FxDirectorTest, CoinsFlyFromWhereTheyWereEarnedToTheCoinIcon) {
    // The template coin is inactive, so a copy has to be switched on by the flier. Icon and
    // template are children of the layer as well, which is why one flight makes three children
    // with the copy last.
    LoadScene("Coins",
              "objects:\n"
              "  - {name: Fx, FxManager: {}}\n"
              "  - name: Coins\n"
              "    FlyMoney: {icon: CoinIcon, moneyTemplate: Coin}\n"
              "    children:\n"
              "      - {name: CoinIcon, at: [-1, 4], Rect: {}, Image: {}}\n"
              "      - {name: Coin, active: false}\n"
              "  - {name: Reward, at: [1, -2]}\n");
    Object* layer = Find("Coins");
    Object* icon = Find("Coins/CoinIcon");
    Object* start = Find("Reward");
    auto* flier = layer->GetComponent<FlyMoney>();
    EXPECT_EQ(FlyMoney::inst(*engine_), flier);

    flier->CreateMoney(start);
    ASSERT_EQ(layer->children().size(), 3u) << "one copy beside the icon and the template";
    Ref<Object> copy(layer->children().back().get());
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NEAR(glm::distance(copy->position(), start->position()), 0, 1e-3f) << "it starts at the reward";
    Frames(60);  // 1 s of flight
    EXPECT_NEAR(glm::distance(copy->position(), icon->position()), 0, 1e-3f);
    // The extra half second covers the end of the copy and of the icon's reaction to it, so the
    // icon must be back at scale 1.
    Frames(30);
    EXPECT_FALSE(copy) << "gone once it landed";
    EXPECT_EQ(icon->localScale(), glm::vec3(1));
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(FxDirectorTest, AHintWiggleEndsUprightAndAPopReturnsToOne) {
    Jewel& piece = NewPiece({0, 0, 0});
    FxManager::ShowHint3(piece.object());
    // The third turn leans to the negative side, so the sign of the angle is enough to tell that
    // the wiggle is under way.
    Frames(30);  // 0.5 s: in the third turn
    EXPECT_LT(piece.object().localEuler().z, 0);
    Frames(190);
    EXPECT_FALSE(FxManager::GetEffectProc(piece.object()).haveFx());
    // The remainder by 360 accepts a full turn as upright: an angle of 360 counts as 0.
    EXPECT_NEAR(std::fmod(piece.object().localEuler().z, 360.0f), 0, 1e-3f) << "turned forward to rest";

    Object* portal = engine_->scene().CreateObject("Portal");
    FxManager::PortalScale(*portal);
    // Three frames, 0.05 s, catch the portal enlarged. After seven, about 0.12 s, the pop is over
    // and the scale is exactly 1.
    Frames(3);
    EXPECT_GT(portal->localScale().x, 1.0f);
    Frames(4);
    EXPECT_EQ(portal->localScale(), glm::vec3(1));
}

}  // namespace
}  // namespace tartlet
