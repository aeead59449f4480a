#pragma once
// The game's one door to local notifications. The social layer cancels through it when the app
// starts, resumes or gains focus (SocialManager's reminders). Cancelling reaches the platform's
// LocalNotifications service; the badge reset, the registration and a notification by date have
// no counterpart on the desktop, so here they only log what they would have done. The reminders
// themselves are scheduled on the service by the social layer.

#include "engine/core/DateTime.h"

#include <string>

namespace tartlet {

class LocalNotificationDecorator {
public:
    /// The running app's wrapper, made on first use (a fresh app gets a fresh one).
    static LocalNotificationDecorator& instance();

    /// Cancels every scheduled local notification.
    void cancelNotifications();
    /// Nothing on this platform: a desktop app has no icon badge.
    void resetAppIconBudgeNumber();
    /// Nothing on this platform: a desktop app needs no permission to notify.
    void registerNotifications();
    /// Nothing on this platform: the reminders are scheduled by delay on the service instead.
    void scheduleNotification(const std::string& text, const DateTime& date, int identifier);
};

}  // namespace tartlet
