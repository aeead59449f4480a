// The reminders: when the app goes to the background, up to three local notifications that
// bring the player back (lives full, one day, three days); all are cancelled when the app
// comes back, gains focus or starts.

#include "core/save/GameSave.h"
#include "core/text/LocalNotificationDecorator.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "online/SocialManager.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/social/SocialNetwork.h"

#include <string>

namespace tartlet {

namespace {

constexpr const char* kTitle = "QUENBURY TOLV";
constexpr const char* kLargeIcon = "app_icon";
constexpr const char* kSmallIcon = "notify_icon_heart";
constexpr Colour kSmallIconColour{0, 153, 255, 255};  // red 0, green 0.6, blue 1
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerDay = 86400;
// Each count is the highest number its text family is drawn from, and numbering starts at 1. With
// 7, the terms run from N_FullLife_1 to N_FullLife_7, so a family that grows needs its count
// raised too.
constexpr int kFullLifeTerms = 7;
constexpr int kVictoryTerms = 15;
constexpr int kLongTerms = 11;

// Fills one notification with a randomly drawn text of the family. The text is looked up here,
// when the reminder is scheduled, and not when it is shown. The delay is in seconds.
LocalNotification Reminder(Engine& engine, const char* family, int terms, double delaySeconds) {
    // Range excludes its maximum: 1 .. terms.
    const std::string term = family + std::to_string(engine.random().Range(1, terms + 1));
    LocalNotification note;
    note.title = kTitle;
    note.text = Localization::GetText(term);
    note.delaySeconds = delaySeconds;
    note.largeIcon = kLargeIcon;
    note.smallIcon = kSmallIcon;
    note.smallIconColour = kSmallIconColour;
    return note;
}

}  // namespace

void SocialManager::SetupNotificationsAndroid() {
    Log::Info("SetupNotificationsAndroid");
    LocalNotifications* notes = engine().Service<LocalNotifications>();
    if (!notes) return;  // a platform without them schedules nothing
    // Without a save, or with lives already at the maximum, only this reminder is skipped; the two
    // below are still scheduled. CalcFullLifeTime is scaled from minutes, so 90 becomes a delay of
    // 5400 seconds.
    if (GameSave* save = GameSave::inst.get(); save && save->numLife() < save->maxNumLife) {
        notes->Schedule(
            Reminder(engine(), "N_FullLife_", kFullLifeTerms, save->CalcFullLifeTime() * kSecondsPerMinute));
    }
    notes->Schedule(Reminder(engine(), "N_Victory_", kVictoryTerms, kSecondsPerDay));
    notes->Schedule(Reminder(engine(), "N_Long_", kLongTerms, 3 * kSecondsPerDay));
}

void SocialManager::CancelReminders() {
    LocalNotificationDecorator& notes = LocalNotificationDecorator::instance();
    notes.cancelNotifications();
    notes.resetAppIconBudgeNumber();
    notes.registerNotifications();
}

void SocialManager::OnAppPause(bool paused) {
    // Only the registered instance reacts; a second manager would otherwise schedule the same
    // reminders again.
    if (inst != this) return;
    if (paused) {
        SetupNotificationsAndroid();
        return;
    }
    CancelReminders();
    ActivateAgain();
}

void SocialManager::OnAppFocus(bool focused) {
    // Losing focus does nothing, because scheduling belongs to the pause. Resume and focus may
    // both cancel on one return to the app.
    if (inst == this && focused) CancelReminders();
}

void SocialManager::ActivateAgain() {
    SocialNetwork* network = Network();
    if (!network) return;
    if (network->IsInitialized()) {
        network->ActivateApp();
        return;
    }
    // Init may finish after this manager is gone, so the callback holds a Ref and tests it first.
    // It also asks for the network again instead of keeping the raw pointer.
    Ref<SocialManager> self(this);
    network->Init([self] {
        if (!self) return;
        if (SocialNetwork* ready = self->Network()) ready->ActivateApp();
    });
}

}  // namespace tartlet
