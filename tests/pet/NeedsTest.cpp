/*
 * Checks the meters for food, training and sleep, the food list, and how long the managers live
 * across scene loads. A top-up is given the time it happens; the reading then falls as the clock
 * moves on and is recomputed once a frame, so the tests run a frame before they expect a new
 * reading.
 */
#include "PetFixture.h"
#include "pet/needs/EatManager.h"

namespace tartlet::testing {
namespace {

TEST_F(PetTest, AMeterEmptiesOverItsTimeLengthAndATopUpStartsFromZeroOnceRunOut) {
    StartPet();
    EXPECT_LT(needs().curPointEat, -1000.0f) << "never fed: far below 0";
    needs().AddEat(100, 0, now());
    Frames(1);
    EXPECT_NEAR(needs().curPointEat, 100.0f, 0.1f);
    struct Row {
        double minutes;
        float reads;
    };
    double passed = 0;
    // 100 points last ten minutes, which is 10 a minute: 5 minutes leave 50, 10 leave 0, and 20
    // read -100. The rows count from the start, so only the difference is stepped.
    for (Row row : {Row{5, 50}, Row{10, 0}, Row{20, -100}}) {
        Minutes(row.minutes - passed);
        passed = row.minutes;
        EXPECT_NEAR(needs().curPointEat, row.reads, 0.1f) << row.minutes << " minutes";
    }
    needs().AddEat(30, 0, now());
    EXPECT_FLOAT_EQ(needs().pointLastEat(), 30.0f) << "not -70";
    EXPECT_NEAR(needs().curPointEat, -100.0f, 0.1f) << "stale until the next frame";
    Frames(1);
    EXPECT_NEAR(needs().curPointEat, 30.0f, 0.1f);
}

TEST_F(PetTest, TopUpsAreKeptWithinTheScale) {
    StartPet();
    needs().AddTraining(90, now());
    needs().AddSleep(5, now());
    Frames(1);
    // 90 + 30 is cut to 100, and 5 - 10 is raised to 0.
    needs().AddTraining(30, now());
    needs().AddSleep(-10, now());
    EXPECT_FLOAT_EQ(needs().pointLastTraining(), 100.0f);
    EXPECT_FLOAT_EQ(needs().pointLastSleep(), 0.0f);
}

TEST_F(PetTest, FoodExperienceIsTruncatedTowardZero) {
    StartPet();
    needs().AddEat(10, 2.9f, now());
    EXPECT_EQ(level().curOssikExp(), 2);
    // -0.5 becomes 0 and the total stays 2; rounding down would have taken a point away.
    needs().AddEat(10, -0.5f, now());
    EXPECT_EQ(level().curOssikExp(), 2);
}

TEST_F(PetTest, TheFoodCatalogueFallsBackToItsFirstFood) {
    StartPet();
    const EatManager& foods = *EatManager::inst;
    EXPECT_EQ(foods.GetItem("milk").name, "milk");
    EXPECT_EQ(foods.GetItem("cake").name, foods.GetItems().front().name);
    EXPECT_EQ(foods.GetSprite("cake").name, foods.GetItems().front().icon.name);
}

TEST_F(PetTest, TheMetersAndTheLevelLiveAcrossSceneLoads) {
    StartPet();
    needs().AddEat(60, 150, now());
    // The managers hang under App, so keeping App keeps them; without this the load would destroy
    // them with their scene.
    engine_->KeepAcrossLoads(*Find("App"));
    LoadScene("Other", "objects:\n  - name: Plain\n");
    EXPECT_EQ(level().curOssikExp(), 150);
    EXPECT_FLOAT_EQ(needs().pointLastEat(), 60.0f);
}

// A manager that lives in one scene is gone after the next load: the load must not call it.
TEST_F(PetTest, AManagerDestroyedWithItsSceneIsNotCalledByTheNextLoad) {
    StartWith("");
    LoadScene("First", "objects:\n  - name: Pet\n    children:\n      - use: pet/PetManagers\n");
    ASSERT_TRUE(TimeManager::inst);
    LoadScene("Second", "objects:\n  - name: Plain\n");
    LoadScene("Third", "objects:\n  - name: Pet\n    children:\n      - use: pet/PetManagers\n");
    EXPECT_TRUE(TimeManager::inst) << "the new scene's manager takes over";
    EXPECT_TRUE(OssikLevelManager::inst);
}

}  // namespace
}  // namespace tartlet::testing
