#pragma once
// Local notifications: reminders that the platform shows at a time after they were scheduled,
// while the game is not in front. The game schedules them when the app pauses and cancels them
// all when it starts, resumes or gains focus (the app turns window minimise and focus into pause
// and focus). The badge reset and the registration exist for platforms that have them.

#include "engine/render/Colour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tartlet {

struct LocalNotification {
    std::string title;
    std::string text;
    double delaySeconds = 0;  // from the moment of scheduling
    std::string largeIcon;    // icon names, as the platform knows them
    std::string smallIcon;
    Colour smallIconColour;
};

struct ScheduledNotification {
    std::uint64_t id = 0;
    LocalNotification notification;
    double fireAtUnixSeconds = 0;  // UTC
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Returns the notification's id, 0 when it was refused.
    virtual std::uint64_t Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual void ResetBadge() = 0;
    virtual void Register() = 0;
    /// What is scheduled and not yet due, soonest first.
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace tartlet
