/*
 * Passes cancelling on to the engine's LocalNotifications service and answers the other requests
 * with a debug line. The wrapper holds no state of its own, so its calls need no order.
 */
#include "core/text/LocalNotificationDecorator.h"

#include "core/AppScoped.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "platform/notifications/LocalNotifications.h"

namespace tartlet {

LocalNotificationDecorator& LocalNotificationDecorator::instance() {
    return AppScoped<LocalNotificationDecorator>::Get();
}

void LocalNotificationDecorator::cancelNotifications() {
    // hasCurrent is asked first so that a call with no engine running ends quietly, just as one
    // without the service does.
    LocalNotifications* notes = Engine::hasCurrent() ? Engine::current().Service<LocalNotifications>() : nullptr;
    if (!notes) return;  // a platform without notifications has nothing to cancel
    notes->CancelAll();
}

void LocalNotificationDecorator::resetAppIconBudgeNumber() {
    Log::Debug("LocalNotificationDecorator: no icon badge on this platform");
}

void LocalNotificationDecorator::registerNotifications() {
    Log::Debug("LocalNotificationDecorator: no notification permission to ask for on this platform");
}

void LocalNotificationDecorator::scheduleNotification(const std::string& text, const DateTime& date, int identifier) {
    // Only the length of the text is logged, not its words.
    Log::Debug("LocalNotificationDecorator: not scheduled here: #{} at {} ({} characters)", identifier, date.ToText(),
               text.size());
}

}  // namespace tartlet
