// The reminders: a pause schedules them, a return or a regained focus cancels them all.

#include "../core/CoreFixture.h"
#include "core/save/GameSave.h"
#include "online/SocialManager.h"
#include "platform/notifications/LocalNotifications.h"

namespace tartlet::testing {
namespace {

class CountingNotifications : public LocalNotifications {
public:
    std::uint64_t Schedule(const LocalNotification& note) override {
        scheduled.push_back(note);
        return scheduled.size();
    }
    void CancelAll() override {
        scheduled.clear();
        ++cancels;
    }
    void ResetBadge() override {}
    void Register() override {}
    std::vector<ScheduledNotification> Scheduled() const override { return {}; }

    std::vector<LocalNotification> scheduled;
    int cancels = 0;
};

TEST_F(EngineTest, RemindersComeAtAPauseAndGoOnReturnOrFocus) {
    CountingNotifications notes;
    engine_->SetService<LocalNotifications>(&notes);
    LoadScene("Reminders", "objects:\n  - {name: Social, SocialManager: {}}\n");
    SocialManager::inst->Init();  // no network in this build: the start ends at once
    EXPECT_TRUE(SocialManager::inst->isInit);
    EXPECT_FALSE(SocialManager::inst->isLoggin);
    EXPECT_EQ(notes.cancels, 1);

    // Without a save to read the lives from, only the day and the three days are due.
    engine_->AppPause(true);
    ASSERT_EQ(notes.scheduled.size(), 2u);
    EXPECT_EQ(notes.scheduled[0].delaySeconds, 86400);
    EXPECT_EQ(notes.scheduled[1].delaySeconds, 3 * 86400);
    EXPECT_EQ(notes.scheduled[0].title, "QUENBURY TOLV");
    EXPECT_FALSE(notes.scheduled[0].text.empty());

    engine_->AppPause(false);
    EXPECT_TRUE(notes.scheduled.empty());
    engine_->AppPause(true);
    engine_->AppFocus(true);
    EXPECT_TRUE(notes.scheduled.empty());
    EXPECT_EQ(notes.cancels, 3);
}

TEST_F(CoreTest, WithTwoLivesTheFirstReminderComesWhenTheyAreFull) {
    CountingNotifications notes;
    engine_->SetService<LocalNotifications>(&notes);
    LoadScene("Reminders",
              "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
              "      - use: core/GameSave\n      - {name: Social, SocialManager: {}}\n");
    GameSave::inst->numLife(2);
    engine_->AppPause(true);
    ASSERT_EQ(notes.scheduled.size(), 3u);
    EXPECT_EQ(notes.scheduled[0].delaySeconds, 60 * 60);  // (5 - 2) lives x 20 minutes
    EXPECT_EQ(notes.scheduled[1].delaySeconds, 86400);
    EXPECT_EQ(notes.scheduled[2].delaySeconds, 3 * 86400);
    engine_->AppPause(false);
    EXPECT_TRUE(notes.scheduled.empty());
}

}  // namespace
}  // namespace tartlet::testing
