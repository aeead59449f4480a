/*
 * Drives the main panel's badges and its voice and ball game buttons. OnStarted sets the first
 * state and plans the later badge updates; the reset operations mark shop items and finished
 * quests as no longer new in the preferences. The two toggles share the pet, so their stop methods
 * also clean its animation state. The managers are looked up when needed and may be absent.
 */
#include "meta/map/UIMainPanel.h"

#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"
#include "meta/shop/ShopDataBase.h"
#include "pet/anim/AnimationController.h"
#include "pet/games/BallGameController.h"
#include "pet/voice/UIVoiceRecord.h"
#include "pet/voice/VoiceManager.h"
#include "platform/Preferences.h"

namespace tartlet {

void UIMainPanel::Describe(Schema<UIMainPanel>& schema) {
    DescribeBase(schema);
    schema.Field("rewardBtn", &UIMainPanel::rewardBtn);
    schema.Field("arrow", &UIMainPanel::arrow);
    schema.Field("socialCristallButton", &UIMainPanel::socialCristallButton);
    schema.Field("notificationAchivement", &UIMainPanel::notificationAchivement);
    schema.Field("notificationAchivementText", &UIMainPanel::notificationAchivementText);
    schema.Field("notificationTask", &UIMainPanel::notificationTask);
    schema.Field("notificationTaskText", &UIMainPanel::notificationTaskText);
    schema.Field("notificationShop", &UIMainPanel::notificationShop);
    schema.Field("notificationShopText", &UIMainPanel::notificationShopText);
    schema.Field("repeatCheker", &UIMainPanel::repeatCheker);
    schema.Field("ballChecker", &UIMainPanel::ballChecker);
    schema.Field("voiceRecord", &UIMainPanel::voiceRecord);
    schema.Operation("AchievmentNotificationCalc", &UIMainPanel::AchievmentNotificationCalc);
    schema.Operation("TaskNotificationCalc", &UIMainPanel::TaskNotificationCalc);
    schema.Operation("ShopNotificationCalc", &UIMainPanel::ShopNotificationCalc);
    schema.Operation("ResetShopNotification", &UIMainPanel::ResetShopNotification);
    schema.Operation("ResetTaskNotification", &UIMainPanel::ResetTaskNotification);
    schema.Operation("OnClickRepeat", &UIMainPanel::OnClickRepeat);
    schema.Operation("OnKlckBallGame", &UIMainPanel::OnKlckBallGame);
    schema.Operation("OnClickRec", &UIMainPanel::OnClickRec);
    schema.Operation("OnClickPlay", &UIMainPanel::OnClickPlay);
}

void UIMainPanel::OnStarted() {
    if (auto* statistics = GameStatistic::inst()) statistics->SendVar("MyTask", 1);
    if (socialCristallButton) socialCristallButton->SetActive(false);
    if (arrow) arrow->SetActive(false);
    // The level is written only when both the preferences and the save exist; otherwise the stored
    // value stays as it was.
    if (auto* preferences = engine().Service<Preferences>(); preferences && GameSave::inst) {
        preferences->SetInt("ShopLevel", GameSave::inst->currentLevel());
    }
    AchievmentNotificationCalc();
    Invoke("TaskNotificationCalc", kTaskBadgeDelay);
    // The shop's badge: items that a level reached since the last visit unlocked.
    Invoke("ShopNotificationCalc", kTaskBadgeDelay);
}

void UIMainPanel::AchievmentNotificationCalc() {
    if (notificationAchivement) notificationAchivement->SetActive(false);
}

void UIMainPanel::TaskNotificationCalc() {
    if (notificationTask) notificationTask->SetActive(false);
}

void UIMainPanel::ShopNotificationCalc() {
    const Preferences* prefs = engine().Service<Preferences>();
    int fresh = 0;
    if (ShopDataBase::inst) {
        for (const ShopItemData& item : ShopDataBase::inst->items()) fresh += item.isNew(prefs) ? 1 : 0;
    }
    // With 3 new items the badge shows "3"; with none it is switched off and its text is left
    // alone.
    if (notificationShop) notificationShop->SetActive(fresh > 0);
    if (fresh > 0 && notificationShopText) notificationShopText->text(std::to_string(fresh));
}

// Calls Old on the items that the shop badge counts. The badge itself is not touched here and
// changes only when ShopNotificationCalc runs again.
void UIMainPanel::ResetShopNotification() {
    if (!ShopDataBase::inst) return;
    Preferences* prefs = engine().Service<Preferences>();
    for (const ShopItemData& item : ShopDataBase::inst->items()) {
        if (item.isNew(prefs)) item.Old(prefs);
    }
}

// The same for the quests in QuestManager's `complited` list; without a manager nothing is
// written.
void UIMainPanel::ResetTaskNotification() {
    if (!QuestManager::inst) return;
    Preferences* prefs = engine().Service<Preferences>();
    for (const QuestData& quest : QuestManager::inst->complited) {
        if (quest.isNew(prefs)) quest.Old(prefs);
    }
}

namespace {

// Reached only when a running activity was really stopped, since both stop methods return earlier
// if theirs is off.
void CleanPetState() {
    if (AnimationController::inst) AnimationController::inst->CleanState();
}

}  // namespace

// The voice repeat and the ball game are never on together: each toggle first ends the other.
void UIMainPanel::StopBallGame() {
    BallGameController* ball = BallGameController::inst.get();
    // An idle game ends the call here, which lets OnClickRepeat call this without asking first
    // whether the game is on.
    if (!ball || !ball->playInBall) return;
    if (ballChecker) ballChecker->enabled(false);
    ball->stopPlayInBall.Invoke();
    CleanPetState();
}

void UIMainPanel::StopRepeat() {
    VoiceManager* voice = VoiceManager::inst.get();
    // As with the ball game, a repeat that is off leaves the checker and the pet's state alone.
    if (!voice || !voice->repeatengOn) return;
    voice->RepeatOff();
    if (repeatCheker) repeatCheker->enabled(false);
    CleanPetState();
}

void UIMainPanel::OnClickRec(std::string nameanim) {
    // When the panel's own recorder is set up for this animation it does the recording; for
    // another name, or without a recorder, the voice manager does.
    if (voiceRecord && voiceRecord->animName == nameanim) {
        voiceRecord->Record();
        return;
    }
    if (VoiceManager* voice = VoiceManager::inst.get()) voice->RecAudioStart(std::move(nameanim));
}

// Chooses by the same test as OnClickRec, so a clip recorded through voiceRecord is also played
// through it while its animName stays the same.
void UIMainPanel::OnClickPlay(std::string nameanim) {
    if (voiceRecord && voiceRecord->animName == nameanim) {
        voiceRecord->Play();
        return;
    }
    if (VoiceManager* voice = VoiceManager::inst.get()) voice->PlayClip(std::move(nameanim));
}

void UIMainPanel::OnClickRepeat() {
    // Comes before the checks, so the ball game ends even when the repeat itself cannot be
    // switched for lack of a checker or a voice manager.
    StopBallGame();
    VoiceManager* voice = VoiceManager::inst.get();
    if (!repeatCheker || !voice) return;
    // The manager's flag decides, not the checker's look; the checker only follows it.
    if (!voice->repeatengOn) {
        voice->RepeatOn();
        repeatCheker->enabled(true);
    } else {
        StopRepeat();
    }
}

void UIMainPanel::OnKlckBallGame() {
    // The mirror of OnClickRepeat: the repeat ends first, even if no ball game can start.
    StopRepeat();
    BallGameController* ball = BallGameController::inst.get();
    if (!ballChecker || !ball) return;
    if (!ball->playInBall) {
        // The checker is switched before the event is raised, so the event's listeners already
        // find it on.
        ballChecker->enabled(true);
        ball->startPlayInBall.Invoke();
    } else {
        StopBallGame();
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMainPanel, "UIMainPanel")
