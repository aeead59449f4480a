#pragma once
// Local notifications of the desktop build: the schedule is kept in a JSON file in the data folder
// (written whole and atomically at every change, so it survives a restart and a kill), and nothing
// is ever shown, since the desktop game has no background to bring the player back from. A
// notification whose time passes is dropped when the file is read again, as a shown one would be.
//
// Bounds: at most kMaxScheduled notifications (more are refused with a warning), titles and texts
// cut to their byte limits at a character boundary, delays within 0 .. kMaxDelaySeconds.

#include "platform/notifications/LocalNotifications.h"

#include <cstddef>
#include <filesystem>

namespace tartlet {

class Clock;

class FileLocalNotifications : public LocalNotifications {
public:
    static constexpr std::size_t kMaxScheduled = 64;
    static constexpr std::size_t kMaxTitleBytes = 200;
    static constexpr std::size_t kMaxTextBytes = 1000;
    static constexpr std::size_t kMaxIconBytes = 100;
    static constexpr double kMaxDelaySeconds = 366.0 * 24 * 3600;

    /// Reads the schedule kept in `file`; an unreadable or malformed file is set aside and the
    /// schedule starts empty.
    FileLocalNotifications(std::filesystem::path file, const Clock& clock);

    std::uint64_t Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ResetBadge() override {}
    void Register() override {}
    std::vector<ScheduledNotification> Scheduled() const override;

private:
    void Load();
    void Store();
    void DropDue();

    std::filesystem::path file_;
    const Clock& clock_;
    std::vector<ScheduledNotification> scheduled_;
    std::uint64_t nextId_ = 1;
};

}  // namespace tartlet
