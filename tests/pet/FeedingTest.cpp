/*
 * Feeds the pet through UIEatPanel and checks the plates, the meal statistic, the experience and
 * the hunger meter. A tap starts a meal that ends later, so the tests step simulated time to look
 * before, during and after it. A plate goes from taken to free when its food is eaten, and a
 * bought card fills it again, with a stretch in between when it is neither.
 */
#include "PetFixture.h"
#include "engine/ui/Image.h"
#include "pet/screens/UIEatPanel.h"
#include "pet/screens/UIEatPlate.h"

namespace tartlet::testing {
namespace {

// The feeding screen with three plates and a showcase, open from the start.
const std::string kFeeding =
    "  - name: Canvas\n    Canvas: {}\n    children:\n"
    "      - name: Feed\n        Rect: {size: [1080, 1920]}\n"
    "        UIEatPanel: {plate1: P1, plate2: P2, plate3: P3, showcase: Cards}\n"
    "        children:\n"
    "          - {name: Mouth, at: [0, 400], Rect: {size: [10, 10]}}\n"
    "          - {name: Cards, Rect: {size: [10, 10]}}\n"
    "          - {name: P1, at: [-300, 0], Rect: {size: [10, 10]}, UIEatPlate: {icon: Icon, target: ../Mouth},"
    " children: [{name: Icon, Rect: {size: [10, 10]}, Image: {}}]}\n"
    "          - {name: P2, at: [0, 0], Rect: {size: [10, 10]}, UIEatPlate: {icon: Icon, target: ../Mouth},"
    " children: [{name: Icon, Rect: {size: [10, 10]}, Image: {}}]}\n"
    "          - {name: P3, at: [300, 0], Rect: {size: [10, 10]}, UIEatPlate: {icon: Icon, target: ../Mouth},"
    " children: [{name: Icon, Rect: {size: [10, 10]}, Image: {}}]}\n";

class FeedingTest : public PetTest {
protected:
    void SetUp() override {
        StartPet(kFeeding);
        panel = UIEatPanel::inst.get();
        ASSERT_TRUE(panel);
        panel->Show();
        Frames(2);
    }
    UIEatPlate& plate(int n) { return *(n == 1 ? panel->plate1 : n == 2 ? panel->plate2 : panel->plate3); }
    UIEatPanel* panel = nullptr;
};

TEST_F(FeedingTest, APlateIsEatenHalfASecondAfterTheTapAndCountsAMeal) {
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(plate(n).isTaken()) << "each plate starts with the first food";
    // This is a reference into the plate, so the values compared after the meal are those the
    // plate still holds then.
    const auto& food = plate(1).eatData;
    panel->Plate1Eat();
    // The looks are at 0.3 s and 0.6 s, on either side of the half second, so the meal must count
    // between them.
    Seconds(0.3f);
    EXPECT_EQ(Stat("Lunch"), 0.0f);
    Seconds(0.3f);
    EXPECT_EQ(Stat("Lunch"), 1.0f);
    EXPECT_EQ(level().curOssikExp(), static_cast<int>(food.experience));
    EXPECT_FLOAT_EQ(needs().pointLastEat(), food.satiety) << "from 0, not from the never-fed reading";
    EXPECT_TRUE(plate(1).isFree());
    auto& icon = plate(1).icon->object();
    EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icon.localPosition().y, 0.0f) << "back at its start";
}

TEST_F(FeedingTest, AFreePlateOrASecondTapGivesNoSecondMeal) {
    panel->Plate1Eat();
    Seconds(0.2f);
    // This tap lands 0.2 s into the meal, before the first one has counted.
    panel->Plate1Eat();
    Seconds(1.0f);
    panel->Plate1Eat();  // free now
    Seconds(1.0f);
    EXPECT_EQ(Stat("Lunch"), 1.0f);
}

TEST_F(FeedingTest, AFedPetRefusesAndTheFoodStays) {
    // The meter goes from 0 to 85, and the frame refreshes a reading that would otherwise still be
    // that of a never-fed pet. AddEat by itself counts no meal, so Lunch stays 0.
    needs().AddEat(85, 0, now());  // 80 or more: fed
    Frames(1);
    panel->Plate2Eat();
    Seconds(1.0f);
    EXPECT_TRUE(plate(2).isTaken());
    EXPECT_EQ(Stat("Lunch"), 0.0f);
}

TEST_F(FeedingTest, ACardFillsTheFirstFreePlateInASecond) {
    // All plates start full, so one must be emptied first. Plate 2 is then the only free one, and
    // the card has to land there.
    panel->Plate2Eat();
    Seconds(1.0f);
    ASSERT_TRUE(plate(2).isFree());
    panel->BuyEat(EatManager::inst->GetItem("milk"), nullptr);
    EXPECT_FALSE(plate(2).isFree());
    EXPECT_FALSE(plate(2).isTaken());
    Seconds(1.1f);
    EXPECT_TRUE(plate(2).isTaken());
    EXPECT_EQ(plate(2).eatData.name, "milk");
}

TEST_F(FeedingTest, ClosingMidMealLeavesTheFoodWholeOnItsPlate) {
    panel->Plate3Eat();
    Seconds(0.25f);
    auto& icon = plate(3).icon->object();
    EXPECT_LT(icon.localScale().x, 1.0f);
    panel->object().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f);
    EXPECT_TRUE(icon.activeSelf()) << "the plate still holds its food";
    EXPECT_TRUE(plate(3).isTaken());
    EXPECT_EQ(Stat("Lunch"), 0.0f);
}

}  // namespace
}  // namespace tartlet::testing
