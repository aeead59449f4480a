/*
 * Checks a notification schedule kept in a JSON file. Every Open builds a new object on the same
 * file, so what one object schedules or cancels must be found by the next. A simulated clock
 * decides what has fallen due, and Schedule returns a nonzero id, or 0 when it refuses.
 */
#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "platform/notifications/FileLocalNotifications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

constexpr double kDay = 24 * 3600;

class FileLocalNotificationsTest : public ::testing::Test {
protected:
    std::unique_ptr<FileLocalNotifications> Open() {
        return std::make_unique<FileLocalNotifications>(folder / "notifications.json", clock);
    }
    static LocalNotification Reminder(std::string title, double delay) {
        return {std::move(title), "Come back", delay, "app", "heart", Colour{0, 153, 255, 255}};
    }

    TempFolder folder;
    // Due times are compared exactly with the start time plus the delay, so the tests need a clock
    // that moves by Jump and not with real time.
    Clock clock = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc));
};

TEST_F(FileLocalNotificationsTest, TheScheduleSurvivesARestartUntilCancelled) {
    const double start = clock.UnixSeconds();
    {
        auto notifications = Open();
        // Scheduled out of order on purpose, longest delay first, to show that the list is sorted
        // by due time. The Cyrillic title also has to survive the file.
        EXPECT_NE(notifications->Schedule(Reminder("Три дня", 3 * kDay)), 0u);
        EXPECT_NE(notifications->Schedule(Reminder("Lives full", 3600)), 0u);
        EXPECT_NE(notifications->Schedule(Reminder("One day", kDay)), 0u);
    }
    auto restarted = Open();
    const auto scheduled = restarted->Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].notification.title, "Lives full");  // soonest first
    EXPECT_EQ(scheduled[0].fireAtUnixSeconds, start + 3600);
    EXPECT_EQ(scheduled[1].notification.title, "One day");
    EXPECT_EQ(scheduled[2].notification.title, "Три дня");
    EXPECT_EQ(scheduled[2].notification.smallIcon, "heart");
    EXPECT_EQ(scheduled[2].notification.smallIconColour, (Colour{0, 153, 255, 255}));
    const std::uint64_t next = restarted->Schedule(Reminder("later", 60));
    EXPECT_GT(next, scheduled[2].id) << "ids go on after a restart";

    restarted->CancelAll();
    EXPECT_TRUE(restarted->Scheduled().empty());
    // A fresh object reads the file again, so the cancelling must have reached the disk and not
    // just the memory of `restarted`.
    EXPECT_TRUE(Open()->Scheduled().empty());
}

TEST_F(FileLocalNotificationsTest, WhatFellDueWhileAwayIsGoneAtTheNextStart) {
    Open()->Schedule(Reminder("soon", 60));
    Open()->Schedule(Reminder("tomorrow", kDay));
    // One hour on, "soon" was due after 60 seconds and is dropped; "tomorrow" still has 86400 -
    // 3600 = 82800 seconds to go.
    clock.Jump(3600);
    auto notifications = Open();
    ASSERT_EQ(notifications->Scheduled().size(), 1u);
    EXPECT_EQ(notifications->Scheduled()[0].notification.title, "tomorrow");
}

TEST_F(FileLocalNotificationsTest, StaysWithinItsBounds) {
    auto notifications = Open();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One byte over the limit: kMaxTitleBytes - 1 letters plus a character of two bytes. A cut at
    // exactly the limit would split that character, so the kept title ends one byte short of it.
    const std::string longTitle = std::string(FileLocalNotifications::kMaxTitleBytes - 1, 'a') + "ё";  // 2 bytes
    // The huge delay is brought down to kMaxDelaySeconds rather than refused.
    notifications->Schedule(Reminder(longTitle, 1e12));
    const auto kept = notifications->Scheduled().at(0);
    EXPECT_EQ(kept.notification.title, longTitle.substr(0, FileLocalNotifications::kMaxTitleBytes - 1))
        << "cut before the character that does not fit, not inside it";
    EXPECT_EQ(kept.notification.delaySeconds, FileLocalNotifications::kMaxDelaySeconds);
    // NaN compares false with everything, so range checks alone could let it through. The call
    // still returns an id, but nothing is left waiting.
    EXPECT_NE(notifications->Schedule(Reminder("at once", nan)), 0u);
    EXPECT_EQ(notifications->Scheduled().size(), 1u) << "a delay of NaN is no delay: due at once";

    // Starts from the one entry already there and fills the schedule to its limit; the call after
    // that must return 0.
    for (std::size_t i = notifications->Scheduled().size(); i < FileLocalNotifications::kMaxScheduled; ++i) {
        ASSERT_NE(notifications->Schedule(Reminder("r", 60)), 0u);
    }
    EXPECT_EQ(notifications->Schedule(Reminder("one too many", 60)), 0u);
}

TEST_F(FileLocalNotificationsTest, AMalformedFileIsSetAsideAndTheScheduleStartsEmpty) {
    // The JSON is cut short and its id is a string. The file is renamed, not deleted, and
    // scheduling goes on in a new one.
    std::ofstream(folder / "notifications.json") << "{\"scheduled\": [{\"id\": \"x\"}";
    auto notifications = Open();
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json.damaged-1"));
    EXPECT_NE(notifications->Schedule(Reminder("fresh", 60)), 0u);
    EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

}  // namespace
